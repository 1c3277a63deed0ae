// The solver's answers checked against the engine itself: its winning lines replay through the
// board, its "no" agrees with a search that tries every move in every order.

#include "game/game.h"
#include "game/solver.h"
#include "support/boards.h"
#include "support/recording_view.h"

#include <QTest>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace jadeleaf;

namespace {

// Small enough for the deals of the test to be decided in a blink, large enough for most.
constexpr std::uint64_t TestNodes = 3'000;

SolveLimits nodeLimit(std::uint64_t nodes)
{
    SolveLimits limits;
    limits.maxNodes = nodes;
    return limits;
}

using Faces = std::map<int, int>; // tile number to face

// Every legal removal in every order, nothing remembered and nothing cut.
bool clearsByEveryOrder(const Board &board)
{
    if (board.TilesPresent == 0)
        return true;
    for (const auto &[first, second] : freeMatchingPairs(board)) {
        Board next = board;
        next.RemovePair(first, second);
        if (clearsByEveryOrder(next))
            return true;
    }
    return false;
}

// Replays the pairs through the board's own rules; returns the first fault, or empty.
QString replayFault(Board board, const std::vector<std::array<int, 2>> &moves)
{
    for (const auto &[first, second] : moves) {
        const QString pair = QStringLiteral(" in %1 %2").arg(first).arg(second);
        if (first >= second)
            return "lower tile not first" + pair;
        if (!board.IsFree(first) || !board.IsFree(second))
            return "tile not free" + pair;
        if (!board.TilesMatch(first, second))
            return "tiles do not match" + pair;
        board.RemovePair(first, second);
    }
    if (board.TilesPresent != 0)
        return QStringLiteral("%1 tiles left").arg(board.TilesPresent);
    return {};
}

// A board with only the given tiles in play, with the given faces.
Board boardOf(const Faces &faces)
{
    RecordingView view;
    Game game(view);
    dealWith(game, deckWithFaces(faces));
    for (int t = 1; t <= TileCount; ++t)
        if (!faces.count(t))
            game.board.RemoveTile(t);
    return game.board;
}

} // namespace

class TestSolver : public QObject
{
    Q_OBJECT

private slots:
    void freeRuleIsTheBoards()
    {
        RecordingView view;
        Game game(view);
        std::mt19937 random(7);
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            game.Deal(seed);
            for (;;) {
                for (int t = 1; t <= TileCount; ++t)
                    QVERIFY2(SolverSeesFree(game.board, t) == game.board.IsFree(t),
                             qPrintable(QStringLiteral("seed %1, tile %2, %3 tiles in play")
                                            .arg(seed)
                                            .arg(t)
                                            .arg(game.board.TilesPresent)));
                const auto pairs = freeMatchingPairs(game.board);
                if (pairs.empty())
                    break;
                const auto &[first, second] = pairs[random() % pairs.size()];
                game.board.RemovePair(first, second);
            }
        }
    }

    void winningLinesReplay()
    {
        RecordingView view;
        Game game(view);
        Solver solver;
        int won = 0;
        int lost = 0;
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            game.Deal(seed);
            const SolveResult result = solver.solve(game.board, nodeLimit(TestNodes));
            if (result.answer == Winnable::Yes) {
                ++won;
                const QString fault = replayFault(game.board, result.moves);
                QVERIFY2(fault.isEmpty(),
                         qPrintable(QStringLiteral("seed %1: ").arg(seed) + fault));
            } else {
                QVERIFY(result.moves.empty());
                lost += result.answer == Winnable::No;
            }
        }
        // Most deals of this layout can be cleared, a few cannot.
        QVERIFY2(won >= 250, qPrintable(QString::number(won)));
        QVERIFY2(lost >= 3, qPrintable(QString::number(lost)));
    }

    // Whole deals by the thorough search alone: the same answers, lines that replay.
    void thoroughSearchAgrees()
    {
        RecordingView view;
        Game game(view);
        Solver solver;
        SolveLimits thorough = nodeLimit(TestNodes);
        thorough.quickNodes = 0;
        int compared = 0;
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            game.Deal(seed);
            const SolveResult quick = solver.solve(game.board, nodeLimit(TestNodes));
            const SolveResult result = solver.solve(game.board, thorough);
            if (quick.answer == Winnable::Unknown || result.answer == Winnable::Unknown)
                continue;
            ++compared;
            QCOMPARE(result.answer, quick.answer);
            QCOMPARE(replayFault(game.board, result.moves).isEmpty(),
                     result.answer == Winnable::Yes);
        }
        QVERIFY2(compared >= 35, qPrintable(QString::number(compared)));
    }

    // End positions of played games: along a winning line to 60 tiles left, then on
    // at random, so that both answers come up; small enough for every order to be tried.
    void agreesWithEveryOrderOnEndPositions()
    {
        RecordingView view;
        Game game(view);
        Solver solver;
        std::mt19937 random(11);
        int positions = 0;
        int clearable = 0;
        for (std::uint32_t seed = 0; positions < 3000; ++seed) {
            game.Deal(seed);
            const SolveResult line = solver.solve(game.board, nodeLimit(TestNodes));
            if (line.answer != Winnable::Yes)
                continue;
            const std::size_t kept = line.moves.size() - 30; // 60 tiles left
            Board start = game.board;
            for (std::size_t i = 0; i < kept; ++i)
                start.RemovePair(line.moves[i][0], line.moves[i][1]);
            for (int round = 0; round < 6; ++round) {
                Board board = start;
                while (board.TilesPresent > 0) {
                    const auto pairs = freeMatchingPairs(board);
                    if (board.TilesPresent > 22) {
                        if (pairs.empty())
                            break;
                        const auto &[first, second] = pairs[random() % pairs.size()];
                        board.RemovePair(first, second);
                        continue;
                    }
                    const bool expected = clearsByEveryOrder(board);
                    // The quick search first, as always, and the thorough one alone.
                    for (const std::uint64_t quickNodes : {std::uint64_t{1000}, std::uint64_t{0}}) {
                        SolveLimits limits;
                        limits.quickNodes = quickNodes;
                        const SolveResult result = solver.solve(board, limits);
                        QVERIFY2(result.answer == (expected ? Winnable::Yes : Winnable::No),
                                 qPrintable(QStringLiteral("seed %1, %2 tiles left, quick %3")
                                                .arg(seed)
                                                .arg(board.TilesPresent)
                                                .arg(quickNodes)));
                        if (expected)
                            QVERIFY(replayFault(board, result.moves).isEmpty());
                    }
                    ++positions;
                    clearable += expected;
                    if (pairs.empty())
                        break;
                    const auto &[first, second] = pairs[random() % pairs.size()];
                    board.RemovePair(first, second);
                }
            }
        }
        QVERIFY2(clearable > positions / 10 && positions - clearable > positions / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(clearable).arg(positions)));
    }

    // Boards where a rule of the search would answer wrongly if it were unsound. The pile
    // 137 on 126 on 99 on 36, and 138 on 127, are the layout's; 1, 12 and 13 lie on the table.
    void handMadeBoards_data()
    {
        QTest::addColumn<Faces>("faces");
        QTest::addColumn<bool>("winnable");
        QTest::newRow("two of a kind, one on the other") << Faces{{126, 5}, {99, 5}} << false;
        QTest::newRow("two of a kind side by side") << Faces{{126, 5}, {127, 5}} << true;
        QTest::newRow("four of a kind in one pile")
            << Faces{{137, 5}, {126, 5}, {99, 5}, {36, 5}} << false;
        QTest::newRow("four of a kind in two piles")
            << Faces{{137, 5}, {126, 5}, {138, 5}, {127, 5}} << true;
        QTest::newRow("two pairs, each under the other")
            << Faces{{137, 5}, {127, 5}, {138, 6}, {126, 6}} << false;
        QTest::newRow("two pairs, each on its own level")
            << Faces{{137, 5}, {138, 5}, {126, 6}, {127, 6}} << true;
        // Pairing the two free tiles at once leaves one of the kind on the other.
        QTest::newRow("the free two must not go together")
            << Faces{{1, 5}, {12, 5}, {126, 5}, {99, 5}, {137, 6}, {13, 6}} << true;
        QTest::newRow("three of a kind") << Faces{{1, 5}, {12, 5}, {13, 5}} << false;
        QTest::newRow("two seasons") << Faces{{1, 35}, {12, 38}} << true;
        QTest::newRow("a season and a flower") << Faces{{1, 35}, {12, 39}} << false;
    }
    void handMadeBoards()
    {
        QFETCH(Faces, faces);
        const Board board = boardOf(faces);
        QCOMPARE(board.TilesPresent, static_cast<int>(faces.size()));
        QFETCH(bool, winnable);
        QCOMPARE(clearsByEveryOrder(board), winnable);
        Solver solver;
        const SolveResult result = solver.solve(board);
        QCOMPARE(result.answer, winnable ? Winnable::Yes : Winnable::No);
        if (winnable)
            QCOMPARE(replayFault(board, result.moves), QString());
    }

    void sameAnswerEveryTime()
    {
        RecordingView view;
        Game game(view);
        Solver first;
        Solver second;
        for (std::uint32_t seed : {1u, 35u, 74u, 1000u}) {
            game.Deal(seed);
            const SolveResult once = first.solve(game.board, nodeLimit(TestNodes));
            // Another solver, and the same one with its table already used.
            for (Solver *solver : {&second, &first}) {
                const SolveResult again = solver->solve(game.board, nodeLimit(TestNodes));
                QCOMPARE(again.answer, once.answer);
                QCOMPARE(again.moves, once.moves);
                QCOMPARE(again.nodes, once.nodes);
            }
        }
    }

    void limitsGiveUnknown()
    {
        RecordingView view;
        Game game(view);
        Solver solver;
        int searched = 0;
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            game.Deal(seed);
            if (solver.solve(game.board, nodeLimit(TestNodes)).nodes <= 3)
                continue; // settled without search
            ++searched;
            const SolveResult counted = solver.solve(game.board, nodeLimit(3));
            QCOMPARE(counted.answer, Winnable::Unknown);
            QCOMPARE(counted.nodes, std::uint64_t{3});
            QVERIFY(counted.moves.empty());
            SolveLimits noTime;
            noTime.maxTime = std::chrono::milliseconds(0);
            const SolveResult timed = solver.solve(game.board, noTime);
            QCOMPARE(timed.answer, Winnable::Unknown);
        }
        QVERIFY(searched > 0);
    }
};

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
