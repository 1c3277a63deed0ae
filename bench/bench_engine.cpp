// Whole automatic games and single move analyses, with the index and with plain scans.
//   cmake --build build --target bench_engine && build/bench/bench_engine

#include "game/playout.h"
#include "game/game.h"
#include "game/view.h"
#include "support/plain_scan.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace jadeleaf;

namespace {

SilentView view;

void BM_AutomaticGame(benchmark::State &state)
{
    Game game(view);
    std::uint32_t seed = 0;
    for (auto _ : state) {
        // The seed goes up each pass, so every iteration plays a different deal.
        game.Deal(seed++);
        benchmark::DoNotOptimize(PlayOut(game));
    }
    // One item is one whole game.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutomaticGame);

void BM_AutomaticGamePlainScan(benchmark::State &state)
{
    Game game(view);
    std::uint32_t seed = 0;
    for (auto _ : state) {
        game.Deal(seed++);
        std::array<int, 2> pair{};
        // The first pair the plain scan reports is removed until the board is empty or the scan
        // returns 0.
        while (game.board.TilesPresent > 0 && plainFindFreePair(game.board, pair) != 0)
            game.board.RemovePair(pair[0], pair[1]);
        benchmark::DoNotOptimize(game.board.TilesPresent);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutomaticGamePlainScan);

// Boards part-way through their games, where the search has the most to look at.
std::vector<std::unique_ptr<Game>> midGameBoards()
{
    std::vector<std::unique_ptr<Game>> games;
    // There are 64 deals, each advanced by up to 10 hinted pairs; a deal stops early once
    // FindFreePair returns 0.
    for (std::uint32_t seed = 0; seed < 64; ++seed) {
        auto game = std::make_unique<Game>(view);
        game->Deal(seed);
        // The pair removed is the HintPair that the preceding FindFreePair call left in the
        // analysis.
        for (int pair = 0; pair < 10 && game->FindFreePair() != 0; ++pair)
            game->board.RemovePair(game->analysis.HintPair[0], game->analysis.HintPair[1]);
        games.push_back(std::move(game));
    }
    return games;
}

void BM_FindFreePair(benchmark::State &state)
{
    const auto games = midGameBoards();
    std::size_t i = 0;
    // Boards are used in turn, modulo 64, and nothing is removed. Each call therefore times only
    // the search on the same mid-game board.
    for (auto _ : state)
        benchmark::DoNotOptimize(games[i++ % games.size()]->FindFreePair());
}
BENCHMARK(BM_FindFreePair);

void BM_FindFreePairPlainScan(benchmark::State &state)
{
    const auto games = midGameBoards();
    std::size_t i = 0;
    std::array<int, 2> pair{};
    for (auto _ : state)
        benchmark::DoNotOptimize(plainFindFreePair(games[i++ % games.size()]->board, pair));
}
BENCHMARK(BM_FindFreePairPlainScan);

// One pass of the move check in automatic play, the window's rhythm without its pauses.
void BM_CheckMovesPass(benchmark::State &state)
{
    Game game(view);
    // With the pause set to 0, each pass runs back to back as one step of automatic play.
    game.options.AutoPlayPause = 0;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        // When a game ends or the board is cleared, a fresh deal is set up with timing paused. Its
        // analysis is reset and automatic play is switched back on, so only the move check itself
        // is measured.
        if (!game.GameLive || game.board.TilesPresent == 0) {
            state.PauseTiming();
            game.Deal(seed++);
            game.analysis = AnalysisState{};
            game.AutoPlayActive = true;
            game.GameLive = true;
            state.ResumeTiming();
        }
        // UpdateSureBet comes before CheckMoves, in the same order as a pass of the window's
        // automatic play.
        game.UpdateSureBet();
        game.CheckMoves();
    }
}
BENCHMARK(BM_CheckMovesPass);

} // namespace

BENCHMARK_MAIN();
