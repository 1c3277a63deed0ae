// Dealing from the seeded generator, replays and the game number.

#include "game/deal.h"
#include "game/game.h"
#include "game/view.h"

#include <QTest>
#include <climits>

using namespace jadeleaf;

// Registers QList<int> with the meta-type system, so addColumn and QFETCH can carry the face lists
// in the data rows below.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Test double for GameNumberStore that records every number it is asked to write, in order, so a
// test can check both the value written and that exactly one write happened.
class RememberedNumber : public GameNumberStore
{
public:
    QList<int> written;
    void writeGameNumber(int gameNumber) override { written.append(gameNumber); }
};

// Returns the faces at deck positions first through last, both included, because the end iterator
// is last + 1; faces(deck, 141, 144) yields four values. Positions count from 1, as the tests
// index the deck by tile number.
QList<int> faces(const DeckArray &deck, int first, int last)
{
    return QList<int>(deck.begin() + first, deck.begin() + last + 1);
}

} // namespace

class TestDeal : public QObject
{
    Q_OBJECT

private:
    // Shared by every Game these tests build; each test constructs its own Game around it.
    SilentView view;

private slots:
    // Each row gives a seed, the expected identifier text and the faces expected from deck
    // position 1 on; in both rows the four numbers of the identifier equal the first four faces.
    // An empty last4 list skips the check of positions 141 to 144.
    void seededDeals_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("last4");
        QTest::newRow("seed 1") << 1u << "Deck Identifier: 23.07.25.23"
                                << QList<int>{23, 7, 25, 23, 10, 10, 32, 34, 11, 33, 15, 6}
                                << QList<int>{6, 23, 4, 16};
        QTest::newRow("seed 0") << 0u << "Deck Identifier: 23.23.13.32"
                                << QList<int>{23, 23, 13, 32} << QList<int>{};
    }
    void seededDeals()
    {
        QFETCH(uint, seed);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, last4);
        Game game(view);
        game.Deal(seed);
        QFETCH(QString, identifier);
        QCOMPARE(QString::fromStdString(DeckIdentifier(game.Deck)), identifier);
        // Compares as many leading faces as the row lists: 12 for seed 1, 4 for seed 0.
        QCOMPARE(faces(game.Deck, 1, int(first.size())), first);
        if (!last4.isEmpty())
            QCOMPARE(faces(game.Deck, 141, 144), last4);
        QCOMPARE(game.board.TilesPresent, 144);
        // The board's tile 1 carries deck position 1's face, so the deal places deck positions
        // onto board tiles by the same number.
        QCOMPARE(game.board.tile(1).Face, first.front());
    }

    // Every deal holds the full set of tiles, and draws exactly 144 numbers after the seed.
    void everyDealIsComplete()
    {
        // Seeds cover zero, small values, the largest signed 32-bit value and the largest unsigned
        // one.
        for (std::uint32_t seed : {0u, 1u, 2u, 12345u, 0x7fffffffu, 0xffffffffu}) {
            Random random;
            random.Seed(seed);
            DeckArray deck{};
            ShuffleFaces(deck, random);

            // Indexed by face, so slot 0 stays unused and the list needs FaceCount + 1 entries.
            QList<int> count(FaceCount + 1, 0);
            for (int t = 1; t <= TileCount; ++t) {
                QVERIFY(deck[t] >= 1 && deck[t] <= FaceCount);
                ++count[deck[t]];
            }
            // Faces below FirstSeasonFace appear four times each, every later face once.
            for (int face = 1; face <= FaceCount; ++face)
                QCOMPARE(count[face], face < FirstSeasonFace ? 4 : 1);

            // A second generator from the same seed that draws TileCount numbers must end in the
            // same state, which pins the shuffle to exactly one draw per tile.
            Random reference;
            reference.Seed(seed);
            for (int i = 0; i < TileCount; ++i)
                reference.Draw();
            QCOMPARE(random.state(), reference.state());
        }
    }

    // With ReplayRequested set, Deal keeps the previous deck whatever seed it is given and
    // restores every tile; cleared, the same new seed yields a different deck.
    void replayKeepsTheDeck()
    {
        Game game(view);
        game.Deal(1);
        const DeckArray first = game.Deck;
        // Removing tiles 12 and 132 takes them out of play, so the checks below show that the
        // replay put them back.
        game.board.RemovePair(12, 132);

        game.ReplayRequested = true;
        game.Deal(987654);
        QCOMPARE(game.Deck, first);
        QCOMPARE(game.board.TilesPresent, 144);
        QCOMPARE(game.board.tile(12).InPlay, 1);

        game.ReplayRequested = false;
        game.Deal(987654);
        QVERIFY(game.Deck != first);
    }

    // The rows show the number running from 1 to 19: 19 wraps to 1, and any stored value outside 1
    // to 18 restarts at 1. The INT_MAX row checks that advancing does not step past the largest
    // int.
    void advanceGameNumber_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("next");
        QTest::newRow("first") << 1 << 2;
        QTest::newRow("before the last") << 18 << 19;
        QTest::newRow("last wraps") << 19 << 1;
        QTest::newRow("hand-edited above the range") << 25 << 1;
        QTest::newRow("hand-edited zero") << 0 << 1;
        QTest::newRow("hand-edited negative starts again") << -3 << 1;
        QTest::newRow("largest int does not overflow") << INT_MAX << 1;
    }
    void advanceGameNumber()
    {
        QFETCH(int, stored);
        QFETCH(int, next);
        RememberedNumber store;
        int number = stored;
        AdvanceGameNumber(number, store);
        QCOMPARE(number, next);
        // Exactly one write, carrying the new number.
        QCOMPARE(store.written, QList<int>{next});
    }
};

QTEST_GUILESS_MAIN(TestDeal)
#include "tst_deal.moc"
