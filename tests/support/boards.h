#pragma once

#include "game/board.h"
#include "game/game.h"
#include "support/plain_scan.h"

#include <QList>
#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

// The 35 tiles that are free on every freshly built board.
inline const QList<int> FreshFreeTiles = {
    1,  12,  13,  20,  21,  30,  55,  64,  65,  72,  73,  84,  142, 144, 85,  90,  91, 96,
    97, 102, 103, 108, 109, 114, 115, 120, 121, 124, 125, 128, 129, 132, 133, 136, 141};

// Every pair of free tiles that match, lower tile first, in ascending order.
inline std::vector<std::pair<int, int>> freeMatchingPairs(const jadeleaf::Board &board)
{
    std::vector<int> free;
    for (int t = 1; t <= jadeleaf::TileCount; ++t)
        if (board.IsFree(t))
            free.push_back(t);
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < free.size(); ++i)
        for (std::size_t j = i + 1; j < free.size(); ++j)
            if (board.TilesMatch(free[i], free[j]))
                pairs.emplace_back(free[i], free[j]);
    return pairs;
}

// A legal deck with the given faces on the given tiles; the other tiles take the remaining
// faces in ascending order. Lets a test build exactly the position it needs.
inline jadeleaf::DeckArray deckWithFaces(const std::map<int, int> &placed)
{
    std::vector<int> faces;
    for (int face = 1; face <= jadeleaf::FaceCount; ++face)
        faces.insert(faces.end(), face < jadeleaf::FirstSeasonFace ? 4 : 1, face);
    for (const auto &[tile, face] : placed) {
        const auto spare = std::find(faces.begin(), faces.end(), face);
        Q_ASSERT_X(spare != faces.end(), "deckWithFaces", "face placed more often than dealt");
        faces.erase(spare);
    }
    jadeleaf::DeckArray deck{};
    auto next = faces.begin();
    for (int t = 1; t <= jadeleaf::TileCount; ++t)
        deck[t] = placed.count(t) ? placed.at(t) : *next++;
    return deck;
}

// Every free tile of a fresh board gets a face of its own set: no move from the start.
inline jadeleaf::DeckArray deckWithoutMoves()
{
    std::map<int, int> placed;
    int face = 1;
    for (int t : FreshFreeTiles)
        placed[t] = face++; // faces 1..35: 35 different sets
    return deckWithFaces(placed);
}

inline void dealWith(jadeleaf::Game &game, const jadeleaf::DeckArray &deck)
{
    game.ClearBoard();
    game.Deck = deck;
    game.board.TilesPresent = jadeleaf::TileCount;
    game.BuildLayout();
}
