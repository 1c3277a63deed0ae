#pragma once

#include <array>
#include <cstdint>

// Faces, sets and the per-position tile record. Plain data: no Qt here.
namespace jadeleaf {

inline constexpr int TileCount = 144; // tile numbers 1..144; 0 means "no tile"
inline constexpr int FaceCount = 42;  // face numbers 1..42
inline constexpr int SetCount = 36;   // set numbers 1..36

inline constexpr int FirstSeasonFace = 35; // 35..38
inline constexpr int FirstFlowerFace = 39; // 39..42
inline constexpr int SeasonSet = 35;
inline constexpr int FlowerSet = 36;

// Seasons match any season and flowers any flower; every other face is its own set.
constexpr int SetOfFace(int face)
{
    if (face >= FirstSeasonFace && face < FirstFlowerFace)
        return SeasonSet;
    if (face >= FirstFlowerFace && face <= FaceCount)
        return FlowerSet;
    return face;
}

constexpr bool IsValidSet(int set)
{
    return set >= 1 && set <= SetCount;
}

// Indexed by set number; entry 0 is "No name". Each fits a 17-byte field.
extern const std::array<const char *, SetCount + 1> SetNames;

enum DrawStateValue : std::int32_t {
    DrawNormal = 1,
    DrawSelected = 2,
    DrawSureBet = 3,
    DrawRemoved = 4,
};

struct TileRecord
{
    std::uint8_t InPlay = 0;
    std::uint8_t TopIndicator = 0;
    std::uint8_t HasLeft = 0;
    std::uint8_t HasRight = 0;
    std::uint8_t Drawable = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t SetNumber = 0;
    std::int32_t Face = 0;
    std::int32_t DrawState = 0;
    std::int32_t Layer = 0;
    std::array<std::int32_t, 2> LeftNeighbour{};
    std::array<std::int32_t, 2> RightNeighbour{};
    std::array<std::int32_t, 4> Below{};

    friend bool operator==(const TileRecord &, const TileRecord &) = default;
};

// Faces of tile numbers 1..144; entry 0 is not a face.
using DeckArray = std::array<std::int32_t, TileCount + 1>;

} // namespace jadeleaf
