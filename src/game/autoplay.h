#pragma once

#include <functional>

namespace jadeleaf {

class Game;

// Plays the table that is dealt in `game` the way the automatic player does in the window,
// pass by pass through the move check, with the view's pauses. Reports every removed pair,
// lower tile first. Returns the number of pairs removed.
int PlayAutomatically(Game &game, const std::function<void(int first, int second)> &onPair = {});

} // namespace jadeleaf
