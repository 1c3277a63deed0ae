// The solver on one deal, and over the deals of seeds 0 to 9,999 on one thread.
//   cmake --build build --target bench_solver && build/bench/bench_solver
// A survey on every core: build/bin/jadeleaf-cli survey 0 100000 --nodes 20000

#include "game/game.h"
#include "game/solver.h"
#include "game/view.h"

#include <benchmark/benchmark.h>

using namespace jadeleaf;

namespace {

SilentView view;

// The node limit the surveys are reported with; the default limit takes minutes per hard deal.
SolveLimits surveyLimits()
{
    SolveLimits limits;
    limits.maxNodes = 20'000;
    return limits;
}

// Seed 1 is a typical deal, won after a short search; seed 74 is settled before any search.
void BM_SolveDeal(benchmark::State &state)
{
    Game game(view);
    game.Deal(static_cast<std::uint32_t>(state.range(0)));
    Solver solver;
    std::uint64_t nodes = 0;
    for (auto _ : state)
        nodes = solver.solve(game.board).nodes;
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_SolveDeal)->Arg(1)->Arg(74)->Unit(benchmark::kMicrosecond);

void BM_Survey10000(benchmark::State &state)
{
    Game game(view);
    Solver solver;
    constexpr std::uint32_t Deals = 10'000;
    std::array<int, 3> answers{};
    for (auto _ : state) {
        answers = {};
        for (std::uint32_t seed = 0; seed < Deals; ++seed) {
            game.Deal(seed);
            ++answers[static_cast<int>(solver.solve(game.board, surveyLimits()).answer)];
        }
    }
    state.SetItemsProcessed(state.iterations() * Deals);
    state.counters["winnable"] = answers[static_cast<int>(Winnable::Yes)];
    state.counters["not_winnable"] = answers[static_cast<int>(Winnable::No)];
    state.counters["unknown"] = answers[static_cast<int>(Winnable::Unknown)];
}
BENCHMARK(BM_Survey10000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
