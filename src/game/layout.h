#pragma once

#include <array>
#include <cstdint>

// The fixed five-layer layout and the table geometry it is placed with.
namespace jadeleaf {

inline constexpr int TileWidth = 37;
inline constexpr int TileHeight = 47;
inline constexpr int TileStepX = 33;
inline constexpr int TileStepY = 43;
inline constexpr int DeckSideMargin = 16;
inline constexpr int DeckTopMargin = 16;
inline constexpr int DeckWidth = 15 * TileStepX + 2 * DeckSideMargin + 4; // 531
inline constexpr int DeckOriginX = 22;
inline constexpr int DeckOriginY = 21;

inline constexpr int LayoutLayers = 4; // layers held by the table; 141 (layer 5) is placed by rule
inline constexpr int LayoutRows = 8;
inline constexpr int LayoutColumns = 14;
inline constexpr int LayerCount = 5;

inline constexpr int TopTile = 141;
inline constexpr int LeftEndTile = 142;
inline constexpr int RightEndTile = 143;
inline constexpr int OuterEndTile = 144;

using LayoutArray =
    std::array<std::array<std::array<std::int32_t, LayoutColumns>, LayoutRows>, LayoutLayers>;

// [layer - 1][row][column]; columns 0 and 13 hold only the end tiles' neighbour entries.
extern const LayoutArray LayoutTable;

struct PositionGrid
{
    // [layer - 1][column][row], the order the painter walks.
    std::array<std::array<std::array<std::int32_t, LayoutRows>, LayoutColumns>, LayoutLayers>
        Layers{};
    // 142, 141, 143, 144 once built.
    std::array<std::int32_t, 4> Special{};

    friend bool operator==(const PositionGrid &, const PositionGrid &) = default;
};

} // namespace jadeleaf
