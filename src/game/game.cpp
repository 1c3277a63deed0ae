/*
 * Runs one game table. Deal clears the board, seeds the generator, shuffles unless a replay keeps
 * the deck, and builds the layout. CheckMoves and UpdateSureBet are called pass after pass, and
 * AnalysisState carries the hint pair and the sure bet between them. While AutoPlayActive is set,
 * each CheckMoves pass with an intact hint advances AutoPlayStep through three steps: select the
 * first tile, select the second, remove the pair. The listing lines build up in `listing`, and the
 * view hears of each change through listingChanged.
 */
#include "game.h"

#include "text.h"
#include "view.h"

namespace jadeleaf {

namespace {

constexpr int MessageTimeout = 3000;

} // namespace

// The view also serves as the board's fault reporter.
Game::Game(GameView &view) : board(&view), m_view(view) {}

void Game::ClearBoard()
{
    board.Clear();
    analysis.HintPair = {};
    analysis.SureBetTiles = {};
    analysis.SureBetSearched = 0;
    analysis.CheckPasses = 0;
    FirstSelection = {};
    SecondSelection = {};
}

bool Game::ShuffleDeck()
{
    // A replay keeps the previous Deck and draws nothing from the generator.
    if (!ReplayRequested)
        ShuffleFaces(Deck, random);
    board.TilesPresent = TileCount;
    return true;
}

void Game::BuildLayout()
{
    board.Build(Deck);
    GameRunning = true;
}

void Game::Deal(std::uint32_t seed)
{
    ClearBoard();
    // ShuffleFaces draws exactly 144 numbers, so the same seed always deals the same deck.
    random.Seed(seed);
    ShuffleDeck();
    BuildLayout();
    board.Score = 0;
}

int Game::FindFreePair()
{
    // Returns 0 while the player holds a first selection, so the hint cannot change under them.
    if (FirstSelection.made)
        return 0;
    if (!board.tilesWithBadSet().empty())
        return findFreePairReporting();

    // Sets are scanned in ascending order and tilesOfSet lists tiles in ascending order. For
    // example, if set 3 is the lowest set with two free tiles and its free tiles are 17, 40 and
    // 90, HintPair becomes {17, 40} and the result is 3.
    for (int s = 1; s <= SetCount; ++s) {
        // A cheap count check that skips sets which cannot yield a pair.
        if (board.CountFreeSet(s) < 2)
            continue;
        std::array<int, 2> pair{};
        int found = 0;
        for (int t : board.tilesOfSet(s)) {
            if (!board.IsFree(t))
                continue;
            pair[found++] = t;
            if (found == 2) {
                analysis.HintPair = pair;
                return s;
            }
        }
    }
    return 0;
}

// The plain scan over every tile for every set, which meets and reports each tile whose set
// number is out of range. Only a hand-made deck holds such tiles.
int Game::findFreePairReporting()
{
    // A tile with a bad set is reported once for every set scanned until a pair is found, so the
    // same tile can be reported many times.
    for (int s = 1; s <= SetCount; ++s) {
        if (board.CountActiveSet(s) < 2)
            continue;
        std::array<int, 2> pair{};
        int found = 0;
        for (int t = 1; t <= TileCount; ++t) {
            const TileRecord &r = board.tile(t);
            if (!IsValidSet(r.SetNumber))
                m_view.reportFault("Set Number Error", formatText("Set = %d", r.SetNumber),
                                   FaultIcon::Stop);
            if (r.SetNumber != s || !board.IsFree(t))
                continue;
            pair[found++] = t;
            if (found == 2) {
                analysis.HintPair = pair;
                return s;
            }
        }
    }
    return 0;
}

int Game::FindSureBet()
{
    // Counted even when nothing is found, so UpdateSureBet searches only once until AutoPlayStep
    // resets the counter after a removal.
    ++analysis.SureBetSearched;
    for (int s = 1; s <= SetCount; ++s) {
        if (FirstSelection.made)
            return 0;
        // All four still there and all four free.
        if (board.CountActiveSet(s) != 4 || board.CountFreeSet(s) != 4)
            continue;
        // CountFreeSet is 4 here, so the loop fills all four slots.
        std::array<int, 4> free{};
        int found = 0;
        for (int t : board.tilesOfSet(s)) {
            if (board.IsFree(t))
                free[found++] = t;
        }
        analysis.SureBetTiles = free;
        for (int t : free) {
            board.setDrawState(t, DrawSureBet);
            board.setDrawable(t);
            board.MarkLayersForRepaint(board.tile(t).Layer);
        }
        return s;
    }
    return 0;
}

void Game::UpdateSureBet()
{
    AnalysisState &a = analysis;
    // Runs when assistance is on or a sure bet is already pending, and pauses while a first
    // selection is held.
    if (!(options.Assistance || a.SureBetSet != 0) || FirstSelection.made)
        return;

    if (a.SureBetSet == 0) {
        // One search per removed pair, and none once the end is in plain sight.
        if (board.TilesPresent > 4 && a.SureBetSearched == 0)
            a.SureBetSet = FindSureBet();
    } else if (!a.SureBetShown) {
        // The highlight is painted before the message appears.
        m_view.formPaint();
        a.SureBetShown = true;
        if (!AutoPlayActive && options.InfoDisplay) {
            m_view.setMessageLine(
                "Four tiles of the same type are free. See diagonal highlighting.");
            m_view.armMessageTimer(MessageTimeout);
        }
    } else {
        int remaining = 0;
        // Tiles that have left are zeroed so later passes skip them. The state resets only after
        // all four are gone, which takes two removed pairs.
        for (int &t : a.SureBetTiles) {
            if (t > 0 && board.tile(t).InPlay)
                ++remaining;
            else
                t = 0;
        }
        if (remaining == 0) {
            a.SureBetSet = 0;
            a.SureBetSearched = 0;
            a.CheckPasses = 0;
            a.SureBetShown = false;
        }
    }
}

void Game::CheckMoves()
{
    AnalysisState &a = analysis;
    ++a.CheckPasses;

    // The checkup lines are added once, before any hint has been found, and never during auto
    // play.
    if (!AutoPlayActive && a.MoveFound == 0 && CheckupPending) {
        CheckupPending = false;
        const std::vector<std::string> lines = CheckupLines(board);
        listing.insert(listing.end(), lines.begin(), lines.end());
        m_view.listingChanged();
    }

    if (GameInterrupted)
        return;
    if (FirstSelection.made && !AutoPlayActive)
        return;

    // The first pass after a find only announces it. Later passes check that both hint tiles are
    // still in play.
    if (a.MoveFound != 0) {
        if (!a.MoveAnnounced) {
            // An untouched table is not announced.
            if (board.TilesPresent < TileCount && !AutoPlayActive)
                m_view.setStatusText(0, " At least one valid move exists.   ");
            a.MoveAnnounced = true;
            return;
        }
        int remaining = 0;
        for (int &t : a.HintPair) {
            if (t > 0 && board.tile(t).InPlay)
                ++remaining;
            else
                t = 0;
        }
        // Once a hint tile has gone, the hint is cleared so that the next pass searches again.
        if (remaining < 2) {
            a.HintPair = {};
            a.MoveFound = 0;
            a.CheckPasses = 0;
            a.MoveAnnounced = false;
            return;
        }
        // Auto play advances one step per pass, so each pair takes three passes.
        if (AutoPlayActive) {
            AutoPlayStep();
            if (!m_view.messageTimerActive())
                m_view.setMessageLine(
                    "Auto Play in action.  ( Use mouse button for an early break. )");
        }
        return;
    }

    // A cleared table returns here, so the end text below appears only when tiles remain and no
    // pair is free.
    if (FirstSelection.made || board.TilesPresent < 2)
        return;
    a.MoveFound = FindFreePair();
    if (!GameLive || a.MoveFound != 0 || FirstSelection.made)
        return;

    m_view.setStatusText(0, " No move left. Game finished.");
    if (!GameInterrupted && !AutoPlayActive) {
        m_view.stopMessageTimer();
        m_view.showEndDialog();
        m_view.setMessageLine("Jadeleaf result display.");
    }
    // The next pass finds GameLive false and returns before this point, so the end dialog appears
    // once.
    GameLive = false;
}

void Game::selectTile(Selection &selection, int tile)
{
    const TileRecord &r = board.tile(tile);
    // The face and layer are recorded as they are at the moment of selection.
    selection = {true, tile, r.Face, r.Layer};
    board.setDrawState(tile, DrawSelected);
    board.setDrawable(tile);
    board.MarkLayersForRepaint(r.Layer);
}

void Game::AutoPlayStep()
{
    const AnalysisState &a = analysis;
    // The hint tiles must still be in play, or the step does nothing.
    if (!GameLive || a.MoveFound == 0 || !board.tile(a.HintPair[0]).InPlay ||
        !board.tile(a.HintPair[1]).InPlay)
        return;

    const int pause = options.AutoPlayPause;
    if (!FirstSelection.made) {
        selectTile(FirstSelection, a.HintPair[0]);
        m_view.setStatusText(
            0, formatText(" Selections 1:  face %02d    2:  face    ", FirstSelection.face));
        m_view.formPaint();
        m_view.pause(pause);
    } else if (!SecondSelection.made) {
        selectTile(SecondSelection, a.HintPair[1]);
        m_view.setStatusText(0, formatText(" Selections 1:  face %02d    2:  face %02d",
                                           FirstSelection.face, SecondSelection.face));
        m_view.formPaint();
        // The second selection pauses twice as long: 250 ms with the default 125.
        m_view.pause(2 * pause);
    } else {
        board.RemovePair(FirstSelection.tile, SecondSelection.tile);
        m_view.setScoreText(formatText(" %3d", board.Score));
        // Resetting this lets UpdateSureBet search again after the removal.
        analysis.SureBetSearched = 0;
        analysis.CheckPasses = 0;
        // Both selections are cleared so that the next pass can select again. The hint tiles have
        // left, so CheckMoves will look for a new pair.
        FirstSelection = {};
        SecondSelection = {};
        m_view.formPaint();
        m_view.pause(pause);
    }
}

void Game::StartListing(int gameNumber)
{
    // Replaces any earlier listing with a fresh header.
    listing = {"------------------------------", " Jadeleaf Runtime Support ",
               "------------------------------"};
    if (ReplayRequested)
        listing.emplace_back("Game Replay.");
    // Game 7 prints as "Game number:  7  Range: 1...19".
    listing.push_back(formatText("Game number: %2d  Range: 1...%2d", gameNumber, GameNumberRange));
    listing.push_back(DeckIdentifier(Deck));
    listing.emplace_back();
    m_view.listingChanged();
}

void Game::FinishListing(int gameNumber)
{
    // ResultPercent truncates: a score of 100 gives 10000 / 144 = 69.
    listing.push_back(formatText("Result achieved: %d percent", ResultPercent()));
    listing.emplace_back("------------------------------");
    listing.push_back("Listing saved to '" + ListingFileName(gameNumber) + "'");
    m_view.listingChanged();
}

std::string ListingFileName(int gameNumber)
{
    // 7 gives "game_07.log".
    return formatText("game_%02d.log", gameNumber);
}

std::vector<std::string> CheckupLines(const Board &board)
{
    std::vector<std::string> lines = {
        "Initial checkup of tile sets",
        "----------------------------",
        "Tile sets with four tiles visible:",
    };
    // The predicate receives each set's visible count. Names come from SetNames[1..36], and the
    // lambda returns whether any set qualified.
    const auto listSets = [&](auto qualifies) {
        bool any = false;
        for (int s = 1; s <= SetCount; ++s) {
            if (qualifies(board.CountVisibleSet(s))) {
                lines.emplace_back(SetNames[s]);
                any = true;
            }
        }
        return any;
    };

    // Sets with four or more tiles visible.
    if (listSets([](int visible) { return visible >= 4; }))
        lines.insert(lines.end(),
                     {"", "*** Advantage ***", "Suits that have all four tiles visible,",
                      "cannot have a tile hidden in a pile.", ""});
    else
        lines.emplace_back("No tile set has four tiles visible.");

    lines.emplace_back("Tile sets with all tiles hidden:");
    // Sets with no tile visible.
    if (listSets([](int visible) { return visible == 0; }))
        lines.insert(lines.end(), {"", "--> Disadvantage <--", "Hidden suits must be kept in mind",
                                   "for a release later on."});
    else
        lines.emplace_back("No tile set is totally hidden.");

    lines.insert(lines.end(),
                 {"", "Initial checkup completed", "-------------------------",
                  "More support tasks are in preparation.", "And now, good luck to you!", ""});
    return lines;
}

} // namespace jadeleaf
