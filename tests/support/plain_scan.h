#pragma once

#include "game/board.h"

#include <array>

// The pair choice written as the plain ascending scans over all tiles, to check the index.
inline int plainFindFreePair(const jadeleaf::Board &board, std::array<int, 2> &pair)
{
    for (int s = 1; s <= jadeleaf::SetCount; ++s) {
        int active = 0;
        for (int t = 1; t <= jadeleaf::TileCount; ++t)
            active += board.tile(t).InPlay && board.tile(t).SetNumber == s;
        if (active < 2)
            continue;
        int found = 0;
        for (int t = 1; t <= jadeleaf::TileCount; ++t) {
            if (board.IsFree(t) && board.tile(t).SetNumber == s) {
                pair[found++] = t;
                if (found == 2)
                    return s;
            }
        }
    }
    return 0;
}
