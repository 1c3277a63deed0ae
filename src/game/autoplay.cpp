/*
 * Runs the game's own sure-bet update and move check over and over, until the game stops running,
 * stops being live, or no tiles remain. Each pass that changes the score counts as one removed
 * pair.
 */
#include "autoplay.h"

#include "game.h"

namespace jadeleaf {

int PlayAutomatically(Game &game, const std::function<void(int first, int second)> &onPair)
{
    game.AutoPlayActive = true;
    game.GameLive = true;
    game.GameInterrupted = false;
    game.analysis = AnalysisState{};

    int pairs = 0;
    while (game.GameRunning && game.GameLive && game.board.TilesPresent > 0) {
        const int first = game.FirstSelection.tile;
        const int second = game.SecondSelection.tile;
        const int score = game.board.Score;
        game.UpdateSureBet();
        game.CheckMoves();
        // The reported tiles are the two selections read before this pass, since the pass that
        // changed the score is the one that removed them.
        if (game.board.Score != score) {
            ++pairs;
            if (onPair)
                onPair(first, second);
        }
    }
    game.AutoPlayActive = false;
    return pairs;
}

} // namespace jadeleaf
