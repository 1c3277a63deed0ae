#pragma once

#include <functional>

namespace jadeleaf {

class Game;

// Plays the dealt table out as the automatic player chooses: the pair FindFreePair finds,
// lower tile first, until the table is clear or no move is left. No window rhythm, no
// pauses: for tools, benchmarks and tests. Reports every pair; returns their number.
int PlayOut(Game &game, const std::function<void(int first, int second)> &onPair = {});

} // namespace jadeleaf
