// The automatic player: its choice of pairs, and the steps and pauses of one move.

#include "game/game.h"
#include "game/playout.h"
#include "support/boards.h"
#include "support/recording_view.h"

#include <QTest>
#include <utility>
#include <vector>

using namespace jadeleaf;

Q_DECLARE_METATYPE(QList<int>)

namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs playOut(Game &game)
{
    Pairs pairs;
    PlayOut(game, [&](int first, int second) { pairs.emplace_back(first, second); });
    return pairs;
}

// The game loop's automatic passes once the reveal sweep is over: sure bets, then the move
// check, which makes one step of the automatic player per pass.
Pairs playPassByPass(Game &game, int *passes = nullptr)
{
    game.AutoPlayActive = true;
    game.GameLive = true;
    game.analysis = AnalysisState{};
    Pairs pairs;
    int count = 0;
    while (game.GameRunning && game.GameLive && game.board.TilesPresent > 0) {
        const Selection first = game.FirstSelection;
        const Selection second = game.SecondSelection;
        const int score = game.board.Score;
        game.UpdateSureBet();
        game.CheckMoves();
        if (game.board.Score != score)
            pairs.emplace_back(first.tile, second.tile);
        if (++count > 6 * 72 + 2)
            break; // a stuck loop fails below instead of hanging
    }
    if (passes)
        *passes = count;
    return pairs;
}

} // namespace

class TestAutoPlay : public QObject
{
    Q_OBJECT

private slots:
    void seededGames_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("pairCount");
        QTest::addColumn<int>("tilesLeft");
        QTest::addColumn<QList<int>>("firstThree");
        QTest::newRow("seed 1") << 1u << 45 << 54 << QList<int>{12, 132, 91, 103, 84, 90};
        QTest::newRow("seed 0") << 0u << 34 << 76 << QList<int>{};
        QTest::newRow("seed 7 clears the table") << 7u << 72 << 0 << QList<int>{};
    }
    void seededGames()
    {
        QFETCH(uint, seed);
        QFETCH(QList<int>, firstThree);
        QFETCH(int, pairCount);
        QFETCH(int, tilesLeft);
        SilentView view;
        Game game(view);
        game.Deal(seed);
        const Pairs pairs = playOut(game);
        QCOMPARE(int(pairs.size()), pairCount);
        QCOMPARE(game.board.TilesPresent, tilesLeft);
        QCOMPARE(game.board.TilesPresent + game.board.Score, 144);
        for (qsizetype i = 0; i < firstThree.size() / 2; ++i) {
            QCOMPARE(pairs[i].first, firstThree[2 * i]);
            QCOMPARE(pairs[i].second, firstThree[2 * i + 1]);
        }
        for (const auto &[first, second] : pairs)
            QVERIFY(first < second);
    }

    // The window's pass-by-pass automatic play takes the very pairs of the plain play-out.
    void passesTakeThePlayOutPairs()
    {
        SilentView view;
        Game byPass(view);
        Game plain(view);
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            byPass.Deal(seed);
            plain.Deal(seed);
            int passes = 0;
            const Pairs expected = playOut(plain);
            QCOMPARE(playPassByPass(byPass, &passes), expected);
            QCOMPARE(byPass.board.TilesPresent, plain.board.TilesPresent);
            QVERIFY(!byPass.FirstSelection.made);
            // Six passes a pair: find, announce, three steps, drop the hint. The last pair
            // needs no drop when it clears the table; otherwise one pass finds nothing left.
            QCOMPARE(passes, 6 * int(expected.size()) + (plain.board.TilesPresent > 0 ? 1 : -1));
        }
    }

    void oneMoveStepByStep()
    {
        RecordingView view;
        Game game(view);
        game.options.AutoPlayPause = 125;
        game.Deal(1);
        game.AutoPlayActive = true;
        game.GameLive = true;

        game.CheckMoves(); // finds 12 and 132
        game.CheckMoves(); // marks them announced, silently in automatic play
        QCOMPARE(view.take(), QStringList{});

        game.board.Repaint = RepaintFlags{};
        game.CheckMoves();
        QCOMPARE(
            view.take(),
            (QStringList{"status0:  Selections 1:  face 06    2:  face    ", "paint", "pause: 125",
                         "message: Auto Play in action.  ( Use mouse button for an early "
                         "break. )"}));
        QCOMPARE(game.board.tile(12).DrawState, int(DrawSelected));
        QVERIFY(game.board.Repaint.LayerRepaint[1]);
        QCOMPARE(game.FirstSelection.tile, 12);

        view.timerActive = true; // the welcome message still shows
        game.CheckMoves();
        QCOMPARE(view.take(), (QStringList{"status0:  Selections 1:  face 06    2:  face 06",
                                           "paint", "pause: 250"}));
        QCOMPARE(game.board.tile(132).DrawState, int(DrawSelected));
        QCOMPARE(game.board.tile(132).Layer, 3);

        game.analysis.SureBetSearched = 1;
        game.CheckMoves();
        QCOMPARE(view.take(), (QStringList{"score:    2", "paint", "pause: 125"}));
        QCOMPARE(game.analysis.SureBetSearched, 0); // the removal allows a new search
        QCOMPARE(game.board.TilesPresent, 142);
        QVERIFY(!game.FirstSelection.made);
        QVERIFY(!game.SecondSelection.made);

        game.CheckMoves(); // the hint tiles are gone: the hint is dropped
        QCOMPARE(game.analysis.MoveFound, 0);
        QVERIFY(view.calls.isEmpty());
    }

    void noStepOnceTheGameIsOver()
    {
        RecordingView view;
        Game game(view);
        game.Deal(1);
        game.analysis.MoveFound = game.FindFreePair();
        game.GameLive = false;
        game.AutoPlayStep();
        QVERIFY(!game.FirstSelection.made);
        QVERIFY(view.calls.isEmpty());
    }

    void noMoveFromTheStartEndsAtOnce()
    {
        SilentView view;
        Game game(view);
        dealWith(game, deckWithoutMoves());
        QVERIFY(playPassByPass(game).empty());
        QVERIFY(!game.GameLive);
        QCOMPARE(game.board.TilesPresent, 144);
    }
};

QTEST_GUILESS_MAIN(TestAutoPlay)
#include "tst_autoplay.moc"
