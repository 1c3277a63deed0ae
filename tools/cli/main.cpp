// jadeleaf-cli: look into a deal without the window.

#include "game/game.h"
#include "game/playout.h"
#include "game/solver.h"
#include "game/view.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace jadeleaf;

namespace {

// Printed on its own after every usage error, and followed by About for --help or -h.
constexpr const char *Usage =
    "usage: jadeleaf-cli deal SEED | autoplay SEED | checkup SEED | solve SEED [--nodes N] "
    "[--seconds S] | survey FIRST COUNT [--threads N] [--nodes N] [--seconds S] [--list] | "
    "bench [DEALS]";
// The exit status for every argument error, kept apart from 0 for success and 1 from nowhere in
// this file.
constexpr int UsageStatus = 2;
constexpr const char *About =
    "       jadeleaf-cli --help | --version\n"
    "Looks into Jadeleaf's deals with the game's own engine. SEED is a deal's clock seed, a\n"
    "decimal unsigned 32-bit number; DEALS defaults to 100000. solve and survey answer exactly\n"
    "whether deals can be cleared; a search that reaches N positions (default 1000000) or S\n"
    "seconds answers unknown. survey uses every core unless --threads says otherwise.\n"
    "See jadeleaf-cli(6).\n";

// Writes the problem and then the usage to standard error and returns UsageStatus, so each caller
// can end with `return usageError(...)`.
int usageError(const std::string &problem)
{
    std::fprintf(stderr, "jadeleaf-cli: %s\n%s\n", problem.c_str(), Usage);
    return UsageStatus;
}

// On success value is set and problem is empty; on failure value is empty and problem holds a
// message ready for usageError.
struct Parsed
{
    std::optional<std::uint32_t> value;
    std::string problem;
};

// A decimal unsigned 32-bit number, digits only, as the clock seed is.
Parsed parseNumber(std::string_view name, std::string_view text)
{
    // Every message starts with the argument's name and its text, as in "SEED '12x' is not a
    // number".
    const std::string quoted = std::string(name) + " '" + std::string(text) + "'";
    // Only plain digits go on to from_chars, so empty text, a sign, spaces or a trailing letter
    // are refused here with their own message.
    const bool digitsOnly =
        !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly) {
        // "-5" reads as negative, but a lone "-" or "-5x" still reads as not a number.
        const bool negative = text.size() > 1 && text[0] == '-' &&
                              text.find_first_not_of("0123456789", 1) == std::string_view::npos;
        return {std::nullopt, quoted + (negative ? " is negative" : " is not a number")};
    }
    std::uint32_t value = 0;
    // Digits alone can still overflow: "4294967296" gives result_out_of_range. Leading zeros are
    // accepted, so "007" gives 7.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return {std::nullopt, quoted + " is above 4294967295"};
    // Any other failure, or text left unread, is reported as not a number.
    if (error != std::errc() || end != text.data() + text.size())
        return {std::nullopt, quoted + " is not a number"};
    return {value, {}};
}

// Prints the deck identifier, then entries 1 to TileCount of game.Deck on one line with single
// spaces; entry 0 is not printed.
void printDeal(const Game &game)
{
    std::printf("%s\n", DeckIdentifier(game.Deck).c_str());
    for (int t = 1; t <= TileCount; ++t)
        std::printf(t == 1 ? "%d" : " %d", game.Deck[t]);
    std::printf("\n");
}

// PlayOut calls the lambda once for each pair it removes, so the pairs are printed in the order
// they go, then the total it returns and the tiles still on the board.
void printAutoplay(Game &game)
{
    const int pairs =
        PlayOut(game, [](int first, int second) { std::printf("%d %d\n", first, second); });
    std::printf("pairs removed: %d, tiles left: %d\n", pairs, game.board.TilesPresent);
}

void printCheckup(const Game &game)
{
    for (const std::string &line : CheckupLines(game.board))
        std::printf("%s\n", line.c_str());
}

// One Game is reused for seeds 0 to deals-1 with no output per deal, so the timing covers dealing
// and playing out only.
void bench(std::uint32_t deals)
{
    SilentView view;
    Game game(view);
    const auto start = std::chrono::steady_clock::now();
    for (std::uint32_t seed = 0; seed < deals; ++seed) {
        game.Deal(seed);
        PlayOut(game);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double seconds = elapsed.count();
    // A zero elapsed time would divide by zero, so the rate is shown as 0 then.
    std::printf("autoplay: %u deals in %.3f s (%.0f deals/s)\n", deals, seconds,
                seconds > 0 ? deals / seconds : 0.0);
}

// Unknown, and any value not listed, falls through to "unknown".
const char *answerText(Winnable answer)
{
    switch (answer) {
    case Winnable::Yes:
        return "yes";
    case Winnable::No:
        return "no";
    case Winnable::Unknown:
        break;
    }
    return "unknown";
}

struct SolveOptions
{
    SolveLimits limits;
    // hardware_concurrency may return 0, so at least one thread is kept.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    bool list = false;
};

// The options after the command's own arguments; returns the problem, empty when all is well.
std::string parseOptions(int argc, char **argv, int first, bool survey, SolveOptions &options)
{
    for (int i = first; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (survey && option == "--list") {
            options.list = true;
            continue;
        }
        const bool known =
            option == "--nodes" || option == "--seconds" || (survey && option == "--threads");
        if (!known)
            return (option.starts_with("--") ? "unknown option '" : "unexpected extra argument '") +
                   std::string(option) + "'";
        if (i + 1 == argc)
            return std::string(option) + " needs a number";
        // The name without its leading dashes, so messages read "seconds 'x' is not a number".
        const std::string name = std::string(option.substr(2));
        const Parsed parsed = parseNumber(name, argv[++i]);
        if (!parsed.value)
            return parsed.problem;
        if (*parsed.value == 0)
            return name + " must be at least 1";
        if (option == "--nodes")
            options.limits.maxNodes = *parsed.value;
        else if (option == "--seconds")
            options.limits.maxTime = std::chrono::seconds(*parsed.value);
        else if (*parsed.value > 1024)
            return "threads must be at most 1024";
        else
            options.threads = *parsed.value;
    }
    return {};
}

// Deals a fresh game from the seed, asks the solver within the limits, then prints the answer,
// each pair in result.moves and the node count.
void solve(std::uint32_t seed, const SolveOptions &options)
{
    SilentView view;
    Game game(view);
    game.Deal(seed);
    Solver solver;
    const SolveResult result = solver.solve(game.board, options.limits);
    std::printf("winnable: %s\n", answerText(result.answer));
    for (const auto &[first, second] : result.moves)
        std::printf("%d %d\n", first, second);
    std::printf("nodes: %llu\n", static_cast<unsigned long long>(result.nodes));
}

// Bounds COUNT, and with it the size of the per-deal results vector.
constexpr std::uint32_t MaxSurvey = 10'000'000;

// Workers claim 16 seeds at a time from next with fetch_add; each writes only the slots of its own
// batch in deals, so the vector needs no lock, and done counts finished seeds for the progress
// line.
void survey(std::uint32_t firstSeed, std::uint32_t count, const SolveOptions &options)
{
    struct Deal
    {
        Winnable answer = Winnable::Unknown;
        std::uint64_t nodes = 0;
    };
    std::vector<Deal> deals(count);
    std::atomic<std::uint32_t> next = 0;
    std::atomic<std::uint32_t> done = 0;
    constexpr std::uint32_t Batch = 16;
    // Threads never exceed the number of batches: COUNT 40 makes 3 batches, so at most 3 threads
    // on any machine. COUNT is at least 1 here, so this is never 0.
    const unsigned threads = std::min<unsigned>(options.threads, (count + Batch - 1) / Batch);

    const auto start = std::chrono::steady_clock::now();
    const auto work = [&] {
        SilentView view;
        Game game(view);
        Solver solver;
        for (;;) {
            // next may run past count once the work is handed out; a worker that draws such a
            // start ends.
            const std::uint32_t from = next.fetch_add(Batch);
            if (from >= count)
                return;
            // The last batch is cut at count: with count 40 and from 32 it solves indices 32 to
            // 39.
            for (std::uint32_t i = from; i < std::min(count, from + Batch); ++i) {
                game.Deal(firstSeed + i);
                const SolveResult result = solver.solve(game.board, options.limits);
                deals[i] = {result.answer, result.nodes};
            }
            // Added after the whole batch, so progress moves in steps of up to 16 seeds.
            done += std::min(count, from + Batch) - from;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);

    // A line that rewrites itself on a terminal; nothing when standard error is a file or pipe.
    if (isatty(STDERR_FILENO)) {
        // Polls every 200 ms until every seed is counted, then returns to the line start and
        // clears it with the erase-to-end escape.
        while (done < count) {
            std::fprintf(stderr, "\rsolved %u of %u", done.load(), count);
            std::fflush(stderr);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        std::fprintf(stderr, "\r\033[K");
    }
    // Joining comes before reading deals, so every worker's writes are complete and visible here.
    for (std::thread &thread : pool)
        thread.join();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::uint32_t winnable = 0;
    std::uint32_t lost = 0;
    std::vector<std::uint64_t> nodes;
    nodes.reserve(count);
    for (const Deal &deal : deals) {
        winnable += deal.answer == Winnable::Yes;
        lost += deal.answer == Winnable::No;
        nodes.push_back(deal.nodes);
    }
    // The first deal with the most nodes; its seed is firstSeed plus its index.
    const auto largest = std::max_element(deals.begin(), deals.end(),
                                          [](auto &a, auto &b) { return a.nodes < b.nodes; });
    // Only places the middle element: with count 4 index 2 holds the third smallest, the upper of
    // the two middle values. A copy is used so deals keeps seed order for --list.
    std::nth_element(nodes.begin(), nodes.begin() + count / 2, nodes.end());
    const double seconds = elapsed.count();
    const double perSecond = seconds > 0 ? count / seconds : 0.0;
    std::printf("deals: %u, winnable: %u, not winnable: %u, unknown: %u\n", count, winnable, lost,
                count - winnable - lost);
    std::printf("%.0f deals per second, %.0f per thread on %u threads, in %.3f s\n", perSecond,
                perSecond / threads, threads, seconds);
    std::printf("nodes per deal: median %llu, largest %llu (seed %u)\n",
                static_cast<unsigned long long>(nodes[count / 2]),
                static_cast<unsigned long long>(largest->nodes),
                firstSeed + static_cast<std::uint32_t>(largest - deals.begin()));
    // Lists every seed not proven winnable, in seed order.
    if (options.list)
        for (std::uint32_t i = 0; i < count; ++i)
            if (deals[i].answer != Winnable::Yes)
                std::printf("%s: %u\n",
                            deals[i].answer == Winnable::No ? "not winnable" : "unknown",
                            firstSeed + i);
}

// Checks run in order: argument count, FIRST, COUNT and its range, the last seed, then the options
// after COUNT.
int surveyCommand(int argc, char **argv)
{
    if (argc < 4)
        return usageError("survey needs FIRST and COUNT");
    const Parsed first = parseNumber("FIRST", argv[2]);
    if (!first.value)
        return usageError(first.problem);
    const Parsed count = parseNumber("COUNT", argv[3]);
    if (!count.value)
        return usageError(count.problem);
    if (*count.value == 0)
        return usageError("COUNT must be at least 1");
    if (*count.value > MaxSurvey)
        return usageError("COUNT must be at most " + std::to_string(MaxSurvey));
    // Tests first + count - 1 without wrapping: first 4294967295 with count 2 gives 1 > 0 and is
    // refused. COUNT is at least 1 here, so count - 1 cannot wrap.
    if (*count.value - 1 > UINT32_MAX - *first.value)
        return usageError("the last seed would lie above 4294967295");
    SolveOptions options;
    if (const std::string problem = parseOptions(argc, argv, 4, true, options); !problem.empty())
        return usageError(problem);
    survey(*first.value, *count.value, options);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usageError("no command given");
    const std::string_view command = argv[1];

    // These take no further arguments.
    if (command == "--help" || command == "-h" || command == "--version") {
        if (argc > 2)
            return usageError("unexpected extra argument '" + std::string(argv[2]) + "'");
        if (command == "--version")
            std::printf("jadeleaf-cli %s\n", JADELEAF_VERSION);
        else
            std::printf("%s\n%s", Usage, About);
        return 0;
    }

    if (command == "bench") {
        if (argc > 3)
            return usageError("unexpected extra argument '" + std::string(argv[3]) + "'");
        // Used when DEALS is not given.
        std::uint32_t deals = 100000;
        if (argc == 3) {
            const Parsed parsed = parseNumber("DEALS", argv[2]);
            if (!parsed.value)
                return usageError(parsed.problem);
            if (*parsed.value == 0)
                return usageError("DEALS must be at least 1");
            deals = *parsed.value;
        }
        bench(deals);
        return 0;
    }

    if (command == "survey")
        return surveyCommand(argc, argv);

    if (command != "deal" && command != "autoplay" && command != "checkup" && command != "solve")
        return usageError("unknown command '" + std::string(command) + "'");
    if (argc < 3)
        return usageError(std::string(command) + " needs a SEED");
    // Parsed before the command is told apart: for solve a bad seed is reported first, for the
    // others an extra argument is reported before a bad seed.
    const Parsed seed = parseNumber("SEED", argv[2]);
    if (command == "solve") {
        if (!seed.value)
            return usageError(seed.problem);
        SolveOptions options;
        if (const std::string problem = parseOptions(argc, argv, 3, false, options);
            !problem.empty())
            return usageError(problem);
        solve(*seed.value, options);
        return 0;
    }
    if (argc > 3)
        return usageError("unexpected extra argument '" + std::string(argv[3]) + "'");
    if (!seed.value)
        return usageError(seed.problem);

    // deal, autoplay and checkup share one game dealt from the seed.
    SilentView view;
    Game game(view);
    game.Deal(*seed.value);
    if (command == "deal")
        printDeal(game);
    else if (command == "autoplay")
        printAutoplay(game);
    else
        printCheckup(game);
    return 0;
}
