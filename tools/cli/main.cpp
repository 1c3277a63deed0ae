// jadeleaf-cli: look into a deal without the window.

#include "game/game.h"
#include "game/playout.h"
#include "game/view.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

using namespace jadeleaf;

namespace {

constexpr const char *Usage =
    "usage: jadeleaf-cli deal SEED | autoplay SEED | checkup SEED | bench [DEALS]";
constexpr int UsageStatus = 2;
constexpr const char *About =
    "       jadeleaf-cli --help | --version\n"
    "Looks into Jadeleaf's deals with the game's own engine. SEED is a deal's clock seed, a\n"
    "decimal unsigned 32-bit number; DEALS defaults to 100000. See jadeleaf-cli(6).\n";

int usageError(const std::string &problem)
{
    std::fprintf(stderr, "jadeleaf-cli: %s\n%s\n", problem.c_str(), Usage);
    return UsageStatus;
}

struct Parsed
{
    std::optional<std::uint32_t> value;
    std::string problem;
};

// A decimal unsigned 32-bit number, digits only, as the clock seed is.
Parsed parseNumber(std::string_view name, std::string_view text)
{
    const std::string quoted = std::string(name) + " '" + std::string(text) + "'";
    const bool digitsOnly =
        !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly) {
        const bool negative = text.size() > 1 && text[0] == '-' &&
                              text.find_first_not_of("0123456789", 1) == std::string_view::npos;
        return {std::nullopt, quoted + (negative ? " is negative" : " is not a number")};
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return {std::nullopt, quoted + " is above 4294967295"};
    if (error != std::errc() || end != text.data() + text.size())
        return {std::nullopt, quoted + " is not a number"};
    return {value, {}};
}

void printDeal(const Game &game)
{
    std::printf("%s\n", DeckIdentifier(game.Deck).c_str());
    for (int t = 1; t <= TileCount; ++t)
        std::printf(t == 1 ? "%d" : " %d", game.Deck[t]);
    std::printf("\n");
}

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
    std::printf("autoplay: %u deals in %.3f s (%.0f deals/s)\n", deals, seconds,
                seconds > 0 ? deals / seconds : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usageError("no command given");
    const std::string_view command = argv[1];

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

    if (command != "deal" && command != "autoplay" && command != "checkup")
        return usageError("unknown command '" + std::string(command) + "'");
    if (argc < 3)
        return usageError(std::string(command) + " needs a SEED");
    if (argc > 3)
        return usageError("unexpected extra argument '" + std::string(argv[3]) + "'");
    const Parsed seed = parseNumber("SEED", argv[2]);
    if (!seed.value)
        return usageError(seed.problem);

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
