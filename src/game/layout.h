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

namespace layout_detail {

// Fills `count` consecutive cells of one row with consecutive tile numbers.
constexpr void fillRow(LayoutArray &table, int layer, int row, int firstColumn, int count,
                       int firstTile)
{
    for (int i = 0; i < count; ++i)
        table[layer - 1][row][firstColumn + i] = firstTile + i;
}

constexpr LayoutArray makeLayoutTable()
{
    LayoutArray table{};
    // Layer 1: the widest rows at the top, middle pair and bottom.
    fillRow(table, 1, 0, 1, 12, 1);
    fillRow(table, 1, 1, 3, 8, 13);
    fillRow(table, 1, 2, 2, 10, 21);
    fillRow(table, 1, 3, 1, 12, 31);
    fillRow(table, 1, 4, 1, 12, 43);
    fillRow(table, 1, 5, 2, 10, 55);
    fillRow(table, 1, 6, 3, 8, 65);
    fillRow(table, 1, 7, 1, 12, 73);
    // The end tiles only appear as neighbour entries of the middle rows.
    for (int row : {3, 4}) {
        table[0][row][0] = LeftEndTile;
        table[0][row][13] = RightEndTile;
    }
    for (int row = 1; row <= 6; ++row)
        fillRow(table, 2, row, 4, 6, 85 + 6 * (row - 1));
    for (int row = 2; row <= 5; ++row)
        fillRow(table, 3, row, 5, 4, 121 + 4 * (row - 2));
    fillRow(table, 4, 3, 6, 2, 137);
    fillRow(table, 4, 4, 6, 2, 139);
    return table;
}

} // namespace layout_detail

// [layer - 1][row][column]; columns 0 and 13 hold only the end tiles' neighbour entries.
inline constexpr LayoutArray LayoutTable = layout_detail::makeLayoutTable();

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
