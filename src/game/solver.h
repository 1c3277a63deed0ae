#pragma once

#include "board.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace jadeleaf {

enum class Winnable { Yes, No, Unknown };

struct SolveLimits
{
    static constexpr std::uint64_t DefaultNodes = 1'000'000;

    std::uint64_t maxNodes = DefaultNodes;
    // Positions the quick search branches at before the thorough one takes over; the answer
    // is the same either way, only the time differs.
    std::uint64_t quickNodes = 1000;
    // Without a time limit the answer depends on the board alone; with one, on the machine too.
    std::optional<std::chrono::milliseconds> maxTime;
};

struct SolveResult
{
    Winnable answer = Winnable::Unknown;
    // For Yes: pairs that clear the table in this order, lower tile number first.
    std::vector<std::array<int, 2>> moves;
    std::uint64_t nodes = 0;
};

// The free rule the solver plays by, read from the tiles in play; the same as Board::IsFree.
bool SolverSeesFree(const Board &board, int tileNumber);

// Decides exactly whether the tiles in play can all be removed by the game's rules.
// Keeps a table of positions known to be lost; one solver per thread.
class Solver
{
public:
    // Entries of the lost-position table: 72 bytes each (18 MiB), fixed for the solver's life.
    static constexpr std::size_t TableEntries = std::size_t{1} << 18;

    Solver();
    Solver(const Solver &) = delete;
    Solver &operator=(const Solver &) = delete;

    SolveResult solve(const Board &board, const SolveLimits &limits = {});

    struct Entry
    {
        std::array<std::uint64_t, 3> present{};
        std::array<std::uint64_t, 3> barred{};
        std::array<std::uint64_t, 2> possible{};
        std::uint64_t generation = 0;
    };

private:
    class Search;

    std::vector<Entry> m_table;
    std::uint64_t m_generation = 0;
};

} // namespace jadeleaf
