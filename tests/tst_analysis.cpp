// The move analysis: pair search, sure bets, the pass-by-pass move check and the checkup.

#include "game/game.h"
#include "support/boards.h"
#include "support/recording_view.h"

#include <QTest>

using namespace jadeleaf;

namespace {

// Turns the game's listing lines into a QStringList, so that QCOMPARE can print both sides when
// they differ.
QStringList toStringList(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list.append(QString::fromStdString(line));
    return list;
}

// The checkup listing expected for the deal of seed 1, line for line, ending in an empty line; the
// first CheckMoves pass must write exactly this.
const QStringList CheckupOfSeed1 = {
    "Initial checkup of tile sets",
    "----------------------------",
    "Tile sets with four tiles visible:",
    "Circle Suit 9",
    "Bamboo Suit 1",
    "Character Suit 1",
    "Character Suit 5",
    "White Dragons",
    "",
    "*** Advantage ***",
    "Suits that have all four tiles visible,",
    "cannot have a tile hidden in a pile.",
    "",
    "Tile sets with all tiles hidden:",
    "Bamboo Suit 5",
    "",
    "--> Disadvantage <--",
    "Hidden suits must be kept in mind",
    "for a release later on.",
    "",
    "Initial checkup completed",
    "-------------------------",
    "More support tasks are in preparation.",
    "And now, good luck to you!",
    "",
};

} // namespace

class TestAnalysis : public QObject
{
    Q_OBJECT

private:
    RecordingView view;
    // One game shared by every test, wired to the recording view so that each of its effects on
    // the window shows up in view.calls.
    Game game{view};

    // A game as the game loop starts it: live, checkup pending, analysis cleared.
    void start(std::uint32_t seed)
    {
        game.Deal(seed);
        startLoop();
    }
    void startLoop()
    {
        // Resets every field the tests check, so one test's leftovers never reach the next;
        // view.calls is emptied so a test sees only the effects of its own calls.
        game.analysis = AnalysisState{};
        game.GameLive = true;
        game.CheckupPending = true;
        game.AutoPlayActive = false;
        game.GameInterrupted = false;
        game.listing.clear();
        view.calls.clear();
        view.timerActive = false;
    }
    // What the mouse does after a removal: the next passes search again.
    void removeAsThePlayer(int first, int second)
    {
        // Zeroing both counters lets the next UpdateSureBet run its one search and the next
        // CheckMoves pass start over, as after a real removal.
        game.board.RemovePair(first, second);
        game.analysis.SureBetSearched = 0;
        game.analysis.CheckPasses = 0;
    }

private slots:
    // Runs before each test: default options and the deal of seed 1. Tests that need another deal
    // call start or dealWith themselves.
    void init()
    {
        game.options = GameOptions{};
        start(1);
    }

    void findFreePairTakesLowestSetThenLowestTiles()
    {
        // In the seed-1 deal, set 6 is the lowest set with two free tiles, and 12 and 132 are its
        // lowest free tiles.
        QCOMPARE(game.FindFreePair(), 6);
        QCOMPARE(game.analysis.HintPair, (std::array<int, 2>{12, 132}));
        QCOMPARE(game.board.tile(141).Face, 6); // free and matching, but a higher number
        QVERIFY(game.board.IsFree(141));
    }

    void nothingIsSearchedDuringASelection()
    {
        // A first selection of tile 1 is in progress, and both searches return 0 while it lasts.
        game.FirstSelection = {true, 1, game.board.tile(1).Face, 1};
        QCOMPARE(game.FindFreePair(), 0);
        QCOMPARE(game.FindSureBet(), 0);
    }

    void badSetNumberIsReportedAndTheScanGoesOn()
    {
        DeckArray deck = game.Deck;
        deck[20] = 0; // a hand-broken deck
        dealWith(game, deck);
        view.calls.clear();
        QCOMPARE(game.FindFreePair(), 6);
        // Met once by the scan of each of the six sets with two tiles in play, 1 to 6.
        QCOMPARE(view.take(), QStringList(6, "fault[Set Number Error|stop]: Set = 0"));
    }

    void seasonsAndFlowersPairAcrossFaces()
    {
        // Thirty-three free tiles of different sets, and two different seasons.
        std::map<int, int> placed;
        // FreshFreeTiles[0..32] get faces 1 to 33, so no two of them share a face; only tiles 136
        // and 141, the last two entries, remain to pair.
        for (int i = 0; i < 33; ++i)
            placed[FreshFreeTiles[i]] = i + 1;
        placed[136] = 35;
        placed[141] = 38;
        dealWith(game, deckWithFaces(placed));
        // Faces 35 and 38 differ, yet the search pairs tiles 136 and 141 and returns 35.
        QCOMPARE(game.FindFreePair(), 35);
        QCOMPARE(game.analysis.HintPair, (std::array<int, 2>{136, 141}));
    }

    void seed1HasNoSureBet()
    {
        // The search is counted even when it finds nothing, so the same position is not searched
        // again.
        QCOMPARE(game.FindSureBet(), 0);
        QCOMPARE(game.analysis.SureBetSearched, 1);
    }

    void sureBet_data()
    {
        QTest::addColumn<bool>("infoDisplay");
        QTest::addColumn<bool>("autoPlay");
        QTest::addColumn<QStringList>("shown");
        // Only with the info display on and outside automatic play does the bet bring a message
        // and a 3000 ms message timer; the paint comes in every row.
        const QStringList message = {
            "paint", "message: Four tiles of the same type are free. See diagonal highlighting.",
            "arm: 3000"};
        QTest::newRow("with info display") << true << false << message;
        QTest::newRow("without info display") << false << false << QStringList{"paint"};
        QTest::newRow("in automatic play") << true << true << QStringList{"paint"};
    }
    void sureBet()
    {
        QFETCH(bool, infoDisplay);
        QFETCH(bool, autoPlay);
        game.options.InfoDisplay = infoDisplay;
        start(0); // set 12 (bamboo 3) lies free on 20, 84, 97 and 109
        game.AutoPlayActive = autoPlay;
        // The repaint flags are cleared so the layer-1 check below sees only what UpdateSureBet
        // set.
        game.board.Repaint = RepaintFlags{};

        // The first call only searches and marks the four tiles; nothing reaches the view until
        // the next call shows the bet.
        game.UpdateSureBet();
        QCOMPARE(game.analysis.SureBetSet, 12);
        QCOMPARE(game.analysis.SureBetTiles, (std::array<int, 4>{20, 84, 97, 109}));
        for (int t : game.analysis.SureBetTiles)
            QCOMPARE(game.board.tile(t).DrawState, int(DrawSureBet));
        QVERIFY(game.board.Repaint.LayerRepaint[1]); // 20 and 84 lie in layer 1
        QVERIFY(view.calls.isEmpty());

        game.UpdateSureBet();
        QFETCH(QStringList, shown);
        QCOMPARE(view.take(), shown);
        QVERIFY(game.analysis.SureBetShown);

        // It stays until all four are gone, and then the search may run again.
        removeAsThePlayer(20, 84);
        // With two of the four gone, their slots read 0 and the bet stays.
        game.UpdateSureBet();
        QCOMPARE(game.analysis.SureBetSet, 12);
        QCOMPARE(game.analysis.SureBetTiles, (std::array<int, 4>{0, 0, 97, 109}));
        removeAsThePlayer(97, 109);
        // All four gone: the set, its shown flag and the search count are cleared, still without
        // any view call.
        game.UpdateSureBet();
        QCOMPARE(game.analysis.SureBetSet, 0);
        QCOMPARE(game.analysis.SureBetSearched, 0);
        QVERIFY(!game.analysis.SureBetShown);
        QVERIFY(view.calls.isEmpty());
    }

    void sureBetNeedsAssistance()
    {
        // With assistance off, UpdateSureBet neither searches nor counts a search, even on the
        // seed-0 deal that holds a bet.
        game.options.Assistance = false;
        start(0);
        game.UpdateSureBet();
        QCOMPARE(game.analysis.SureBetSet, 0);
        QCOMPARE(game.analysis.SureBetSearched, 0);
    }

    void setWithARemovedTileIsNoSureBet()
    {
        start(0);
        // Only three tiles of set 12 remain, so they no longer form a sure bet.
        game.board.RemoveTile(20); // the other three of set 12 stay free
        QVERIFY(game.FindSureBet() != 12);
    }

    void searchesStopWithFourTilesLeft_data()
    {
        QTest::addColumn<int>("tilesPresent");
        QTest::addColumn<int>("searches");
        QTest::newRow("six tiles: the last search") << 6 << 1;
        QTest::newRow("four tiles: none") << 4 << 0;
    }
    void searchesStopWithFourTilesLeft()
    {
        QFETCH(int, searches);
        QFETCH(int, tilesPresent);
        // Six tiles present still allow one search; four allow none.
        game.board.TilesPresent = tilesPresent;
        game.UpdateSureBet();
        QCOMPARE(game.analysis.SureBetSearched, searches);
        game.UpdateSureBet(); // one search per removed pair at most
        QCOMPARE(game.analysis.SureBetSearched, searches);
    }

    void firstPassWritesCheckupAndFindsAPair()
    {
        // The first pass writes the checkup into the listing, tells the view once, finds set 6 and
        // clears CheckupPending.
        game.CheckMoves();
        QCOMPARE(toStringList(game.listing), CheckupOfSeed1);
        QCOMPARE(view.take(), QStringList{"listing"});
        QCOMPARE(game.analysis.MoveFound, 6);
        QVERIFY(!game.CheckupPending);

        game.CheckMoves(); // all 144 present: nothing to announce yet
        QVERIFY(game.analysis.MoveAnnounced);
        QVERIFY(view.calls.isEmpty());
        // Each CheckMoves call counts one pass, so the two calls here give 2.
        QCOMPARE(game.analysis.CheckPasses, 2);
    }

    void checkupWithNoFullOrHiddenSet()
    {
        // Seed 865 deals no set with four tiles visible and none totally hidden, so each section
        // holds a single line and the listing is 12 lines long.
        start(865);
        const QStringList lines = toStringList(CheckupLines(game.board));
        QCOMPARE(lines.mid(0, 5),
                 (QStringList{
                     "Initial checkup of tile sets", "----------------------------",
                     "Tile sets with four tiles visible:", "No tile set has four tiles visible.",
                     "Tile sets with all tiles hidden:"}));
        QCOMPARE(lines.mid(5, 2), (QStringList{"No tile set is totally hidden.", ""}));
        QCOMPARE(lines.size(), 12);
    }

    // After the hint pair is removed: drop the hint, search again, then announce.
    void passesAfterTheHintPairIsRemoved()
    {
        game.CheckMoves();
        game.CheckMoves();
        view.calls.clear();
        removeAsThePlayer(12, 132);

        // The first pass after the removal only drops the hint: MoveFound, HintPair and
        // CheckPasses go back to zero.
        game.CheckMoves();
        QCOMPARE(game.analysis.MoveFound, 0);
        QCOMPARE(game.analysis.HintPair, (std::array<int, 2>{}));
        QCOMPARE(game.analysis.CheckPasses, 0);
        // The second pass searches again and finds a pair without telling the view.
        game.CheckMoves();
        QVERIFY(game.analysis.MoveFound != 0);
        QVERIFY(view.calls.isEmpty());
        // The third pass announces the move on status panel 0.
        game.CheckMoves();
        QCOMPARE(view.take(), QStringList{"status0:  At least one valid move exists.   "});
        QVERIFY(game.analysis.MoveAnnounced);
    }

    void hintSurvivesTheRemovalOfAnotherPair()
    {
        game.CheckMoves();
        game.CheckMoves();
        // Tiles 91 and 103 are not the hint pair 12 and 132, so the hint and its announcement
        // stay.
        removeAsThePlayer(91, 103);
        game.CheckMoves();
        QCOMPARE(game.analysis.MoveFound, 6);
        QCOMPARE(game.analysis.HintPair, (std::array<int, 2>{12, 132}));
        QVERIFY(game.analysis.MoveAnnounced);
    }

    void checkStopsWhileTheGameIsInterruptedOrATileIsSelected()
    {
        // While the game is interrupted, the pass still writes the pending checkup but finds no
        // move.
        game.GameInterrupted = true;
        game.CheckMoves();
        QCOMPARE(game.analysis.MoveFound, 0);
        QVERIFY(!game.CheckupPending); // the checkup is still written first

        game.GameInterrupted = false;
        // A selection in progress also stops the search, as it does for FindFreePair.
        game.FirstSelection = {true, 1, game.board.tile(1).Face, 1};
        game.CheckMoves();
        QCOMPARE(game.analysis.MoveFound, 0);
    }

    void noMoveLeft_data()
    {
        QTest::addColumn<bool>("autoPlay");
        QTest::addColumn<QStringList>("effects");
        // A player's game ends with the status text, the message timer stopped, the end dialog and
        // the result message; automatic play only sets the status.
        QTest::newRow("player's game")
            << false
            << QStringList{"status0:  No move left. Game finished.", "stop timer", "end dialog",
                           "message: Jadeleaf result display."};
        QTest::newRow("automatic play")
            << true << QStringList{"status0:  No move left. Game finished."};
    }
    void noMoveLeft()
    {
        // Every free tile of the fresh board has a face of its own set, so the first pass finds no
        // move.
        dealWith(game, deckWithoutMoves());
        startLoop();
        QFETCH(bool, autoPlay);
        game.AutoPlayActive = autoPlay;
        game.CheckMoves();
        QFETCH(QStringList, effects);
        QStringList seen = view.take();
        // The checkup belongs to the player's listing only.
        QCOMPARE(seen.removeAll("listing"), autoPlay ? 0 : 1);
        // In automatic play the checkup is not written, so the listing stays empty and
        // CheckupPending stays set.
        QCOMPARE(game.listing.empty(), autoPlay);
        QCOMPARE(game.CheckupPending, autoPlay);
        QCOMPARE(seen, effects);
        // The game stops being live although no tile was removed.
        QVERIFY(!game.GameLive);
        QCOMPARE(game.analysis.MoveFound, 0);
        QCOMPARE(game.board.TilesPresent, 144);
    }

    // A game the loop has already let go, or a table with its last pair gone, ends nothing.
    void checkEndsOnlyALiveGameWithTilesLeft_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("tilesPresent");
        // Each row breaks one condition: the game is no longer live, or fewer than two tiles
        // remain.
        QTest::newRow("game no longer live") << false << 144;
        QTest::newRow("last pair just removed") << true << 0;
        QTest::newRow("one tile left") << true << 1;
    }
    void checkEndsOnlyALiveGameWithTilesLeft()
    {
        QFETCH(bool, live);
        QFETCH(int, tilesPresent);
        dealWith(game, deckWithoutMoves());
        startLoop();
        game.AutoPlayActive = true;
        game.GameLive = live;
        game.board.TilesPresent = tilesPresent;
        // Automatic play is on, so a live game would only set the status; here not even that
        // happens.
        game.CheckMoves();
        QVERIFY(view.calls.isEmpty());
        QCOMPARE(game.GameLive, live);
    }

    void sureBetStepNeedsAssistanceOrAShownBetAndNoSelection()
    {
        start(0);
        game.FirstSelection = {true, 1, game.board.tile(1).Face, 1};
        game.UpdateSureBet();
        QCOMPARE(game.analysis.SureBetSearched, 0); // the one search is kept for later

        game.FirstSelection = {};
        // Once the selection is cleared, the first call searches and the second shows the bet.
        game.UpdateSureBet();
        game.UpdateSureBet();
        QVERIFY(game.analysis.SureBetShown);
        game.options.Assistance = false; // switched off while the bet is shown
        removeAsThePlayer(20, 84);
        removeAsThePlayer(97, 109);
        // A shown bet is cleared even with assistance off: the set and the shown flag both drop
        // once all four tiles are gone.
        game.UpdateSureBet();
        QCOMPARE(game.analysis.SureBetSet, 0);
        QVERIFY(!game.analysis.SureBetShown);
        // Without assistance, the next call does not search again.
        game.UpdateSureBet();
        QCOMPARE(game.analysis.SureBetSearched, 0);
    }

    void faceCounts()
    {
        const Board &board = game.board;
        // Face 35 occurs once, yet its set 35 has four active tiles; face 6 is a face with four
        // copies.
        QCOMPARE(board.CountActiveFace(35), 1);
        QCOMPARE(board.CountActiveSet(35), 4);
        QCOMPARE(board.CountActiveFace(6), 4);
        // Tile 14 lies under 85 and shows once 85 is gone.
        const int under = board.tile(14).Face;
        const int above = board.tile(85).Face;
        const int visibleBefore = board.CountVisibleFace(under);
        const int activeAbove = board.CountActiveFace(above);
        game.board.RemoveTile(85);
        // Removing 85 uncovers 14 and adds one visible tile of its face. If both tiles share a
        // face, losing 85 cancels that, and the count stays the same.
        QCOMPARE(board.CountVisibleFace(under), visibleBefore + 1 - (above == under ? 1 : 0));
        QCOMPARE(board.CountActiveFace(above), activeAbove - 1);

        DeckArray deck = game.Deck;
        // A face outside the regular range is still counted on tile 1, once as active and once as
        // visible.
        deck[1] = 99; // hand-broken
        dealWith(game, deck);
        QCOMPARE(board.CountActiveFace(99), 1);
        QCOMPARE(board.CountVisibleFace(99), 1);
    }

    void resultPercent_data()
    {
        // The expected values match score × 100 / 144, truncated: 20 gives 2000 / 144 = 13.9, so
        // 13; 142 gives 98.6, so 98.
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing removed") << 0 << 0;
        QTest::newRow("one pair") << 2 << 1;
        QTest::newRow("ten pairs, truncated") << 20 << 13;
        QTest::newRow("half") << 72 << 50;
        QTest::newRow("one pair short") << 142 << 98;
        QTest::newRow("cleared") << 144 << 100;
    }
    void resultPercent()
    {
        QFETCH(int, score);
        game.board.Score = score;
        QFETCH(int, percent);
        QCOMPARE(game.ResultPercent(), percent);
    }
};

QTEST_GUILESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
