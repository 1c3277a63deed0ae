// Random legal play over many deals keeps the board consistent at every step.

#include "game/game.h"
#include "support/boards.h"
#include "support/recording_view.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using namespace jadeleaf;

namespace {

// True when every non-zero entry names a tile still in play. Zero marks an empty slot, so a list
// of only zeros gives true.
bool allInPlay(const Board &board, const auto &neighbours)
{
    for (int t : neighbours)
        if (t != 0 && !board.tile(t).InPlay)
            return false;
    return true;
}

// Checks the board against the board as built; returns the first fault found, or empty.
QString fault(const Board &board, const std::array<TileRecord, TileCount + 1> &built)
{
    // Each tile must be counted once, either as present or in the score.
    if (board.TilesPresent + board.Score != TileCount)
        return "TilesPresent + Score != 144";
    for (int t = 1; t <= TileCount; ++t) {
        const TileRecord &r = board.tile(t);
        const TileRecord &b = built[t];
        const QString at = QStringLiteral(" at tile %1").arg(t);
        if (r.SetNumber != SetOfFace(r.Face))
            return "SetNumber != SetOfFace(Face)" + at;
        // Face, position and layer are compared with the copy taken right after the deal and must
        // never change.
        if (r.Face != b.Face || r.X != b.X || r.Y != b.Y || r.Layer != b.Layer)
            return "fixed field changed" + at;
        // Removed tiles keep their links (see randomLegalPlay), so the link and side checks below
        // cover only tiles still in play.
        if (!r.InPlay)
            continue;
        // A side stays blocked exactly while every neighbour built on it is still there.
        if (r.HasLeft != (b.HasLeft && allInPlay(board, b.LeftNeighbour)))
            return "HasLeft" + at;
        if (r.HasRight != (b.HasRight && allInPlay(board, b.RightNeighbour)))
            return "HasRight" + at;
        // Links still held are symmetric.
        for (int n : r.RightNeighbour)
            if (n != 0 && board.tile(n).InPlay && board.tile(n).LeftNeighbour[0] != t &&
                board.tile(n).LeftNeighbour[1] != t)
                return "right link not mirrored" + at;
        for (int n : r.LeftNeighbour)
            if (n != 0 && board.tile(n).InPlay && board.tile(n).RightNeighbour[0] != t &&
                board.tile(n).RightNeighbour[1] != t)
                return "left link not mirrored" + at;
        // Every tile in play that t lists as below it must have TopIndicator 1.
        for (int below : r.Below)
            if (below != 0 && board.tile(below).InPlay && board.tile(below).TopIndicator != 1)
                return "tile below lost its top indicator" + at;
    }
    // This checks the reverse: a tile in play with a non-zero TopIndicator needs some tile in play
    // that lists it as below. It scans all 144 x 144 pairs on every step.
    for (int t = 1; t <= TileCount; ++t) {
        if (!board.tile(t).InPlay || board.tile(t).TopIndicator == 0)
            continue;
        bool covered = false;
        for (int above = 1; above <= TileCount; ++above)
            for (int below : board.tile(above).Below)
                covered = covered || (below == t && board.tile(above).InPlay);
        if (!covered)
            return QStringLiteral("tile %1 covered by nothing").arg(t);
    }
    // The board's set counts are compared with a recount over every tile using InPlay and IsFree.
    for (int s = 1; s <= SetCount; ++s) {
        int active = 0;
        int free = 0;
        for (int t = 1; t <= TileCount; ++t) {
            active += board.tile(t).InPlay && board.tile(t).SetNumber == s;
            free += board.IsFree(t) && board.tile(t).SetNumber == s;
        }
        if (board.CountActiveSet(s) != active || board.CountFreeSet(s) != free)
            return QStringLiteral("set counts of set %1").arg(s);
    }
    return {};
}

} // namespace

class TestInvariants : public QObject
{
    Q_OBJECT

private slots:
    void randomLegalPlay()
    {
        RecordingView view;
        Game game(view);
        // 150 deals, each played until no free matching pair is left.
        for (std::uint32_t seed = 0; seed < 150; ++seed) {
            game.Deal(seed);
            // The copy includes index 0, so built can be indexed by tile number like the board.
            std::array<TileRecord, TileCount + 1> built;
            for (int t = 0; t <= TileCount; ++t)
                built[t] = game.board.tile(t);
            // The chooser is seeded with the deal's seed, so a failing seed replays the same
            // choices.
            std::mt19937 chooser(seed);

            for (;;) {
                const QString found = fault(game.board, built);
                QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("seed %1, %2 tiles: %3")
                                                         .arg(seed)
                                                         .arg(game.board.TilesPresent)
                                                         .arg(found)));
                std::array<int, 2> plain{};
                // plainFindFreePair is the reference. FindFreePair must return the same set and
                // leave the same pair in the hint.
                const int plainSet = plainFindFreePair(game.board, plain);
                QCOMPARE(game.FindFreePair(), plainSet);
                if (plainSet != 0)
                    QCOMPARE(game.analysis.HintPair, plain);

                const auto pairs = freeMatchingPairs(game.board);
                // Both searches must agree on whether a pair is left; the game ends when there is
                // none.
                QCOMPARE(pairs.empty(), plainSet == 0);
                if (pairs.empty())
                    break;
                // pairs is not empty here, so the modulo never divides by zero.
                const auto [a, b] = pairs[chooser() % pairs.size()];
                const TileRecord beforeA = game.board.tile(a);
                const TileRecord beforeB = game.board.tile(b);
                game.board.RemovePair(a, b);
                // A removal keeps the removed tile's own links; only its state changes.
                // (Two neighbours removed together release each other's links.)
                const auto holds = [](const auto &links, int t) {
                    return std::find(links.begin(), links.end(), t) != links.end();
                };
                // When a and b are neighbours the removal releases their links to each other, so
                // neither record is compared.
                const bool neighbours =
                    holds(beforeA.RightNeighbour, b) || holds(beforeA.LeftNeighbour, b);
                for (const auto &[t, before] : {std::pair{a, beforeA}, std::pair{b, beforeB}}) {
                    if (neighbours)
                        break;
                    // Only InPlay, DrawState and Drawable may change; links, face and position
                    // must match the record from before the removal.
                    TileRecord expected = before;
                    expected.InPlay = 0;
                    expected.DrawState = DrawRemoved;
                    expected.Drawable = 1;
                    QCOMPARE(game.board.tile(t), expected);
                }
            }
            // calls is never cleared, so a call to the view from any step of any deal fails here.
            QVERIFY2(view.calls.isEmpty(), qPrintable(view.calls.join('\n')));
        }
    }
};

QTEST_GUILESS_MAIN(TestInvariants)
#include "tst_invariants.moc"
