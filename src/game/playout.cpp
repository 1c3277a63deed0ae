/*
 * Removes FindFreePair's pairs in turn, reporting each first, until none is found; a held first
 * selection stops it at once.
 */
#include "playout.h"

#include "game.h"

namespace jadeleaf {

int PlayOut(Game &game, const std::function<void(int first, int second)> &onPair)
{
    int pairs = 0;
    while (game.board.TilesPresent > 0 && game.FindFreePair() != 0) {
        const auto [first, second] = game.analysis.HintPair;
        if (onPair)
            onPair(first, second);
        game.board.RemovePair(first, second);
        ++pairs;
    }
    return pairs;
}

} // namespace jadeleaf
