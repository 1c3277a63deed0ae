// The layout as built, the free rule and the release of links as tiles leave the table.

#include "game/board.h"
#include "game/game.h"
#include "support/boards.h"
#include "support/recording_view.h"

#include <QTest>

using namespace jadeleaf;

// Declares QList<int> to the meta-type system so the data tables below can carry it as a column
// type, as tilesBelow, linkRelease and markLayers do.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// One line that shows everything the free rule reads of a tile.
QString describe(const Board &board, int t)
{
    const TileRecord &r = board.tile(t);
    // Each field prints as a number, so flags read 1 or 0 in the expected strings. L and R show
    // both neighbour slots of each side, and 0 marks an empty slot.
    return QStringLiteral("play=%1 top=%2 left=%3 right=%4 L=%5,%6 R=%7,%8 drawable=%9 free=%10")
        .arg(r.InPlay)
        .arg(r.TopIndicator)
        .arg(r.HasLeft)
        .arg(r.HasRight)
        .arg(r.LeftNeighbour[0])
        .arg(r.LeftNeighbour[1])
        .arg(r.RightNeighbour[0])
        .arg(r.RightNeighbour[1])
        .arg(r.Drawable)
        .arg(board.IsFree(t));
}

} // namespace

// Every test slot starts from a fresh deal of seed 1, which init() restores, so the removals one
// row makes never carry over into the next.
class TestBoard : public QObject
{
    Q_OBJECT

private:
    // The view is declared before the game because members are built in declaration order, and the
    // game is constructed with this view.
    RecordingView view;
    Game game{view};

private slots:
    // QTest calls init before each test function and before each data row, so every row sees a
    // full board and an empty call record.
    void init()
    {
        view.calls.clear();
        game.Deal(1);
    }

    // The pixel positions and layers of sample tiles. Tiles 1 and 12 share y=16 and span 412 - 49
    // = 363 px across the twelve tiles of the top row, which is 33 px per tile.
    void positions_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("layer");
        QTest::newRow("first tile") << 1 << 49 << 16 << 1;
        QTest::newRow("end of top row") << 12 << 412 << 16 << 1;
        QTest::newRow("end of bottom row") << 84 << 412 << 317 << 1;
        QTest::newRow("layer 2 shifts right and up") << 85 << 152 << 55 << 2;
        QTest::newRow("layer 4") << 137 << 226 << 133 << 4;
        QTest::newRow("top tile lifted only 12") << 141 << 246 << 154 << 5;
        QTest::newRow("left end") << 142 << 16 << 168 << 1;
        QTest::newRow("right end") << 143 << 445 << 168 << 1;
        QTest::newRow("outer end") << 144 << 478 << 168 << 1;
    }
    // The test reads the tile record directly, so it checks the layout as the deal built it rather
    // than anything the view drew.
    void positions()
    {
        QFETCH(int, tile);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, layer);
        const TileRecord &r = game.board.tile(tile);
        QCOMPARE(r.X, x);
        QCOMPARE(r.Y, y);
        QCOMPARE(r.Layer, layer);
    }

    // The free list is collected in ascending tile order, while FreshFreeTiles may list tiles in
    // any order. That is why the expected list is sorted before the comparison.
    void freshBoardHas35FreeAnd84UncoveredTiles()
    {
        QList<int> free;
        int uncovered = 0;
        for (int t = 1; t <= TileCount; ++t) {
            if (game.board.IsFree(t))
                free.append(t);
            // IsVisible's result adds 1 or 0, so the count reaches 84 across all 144 tiles.
            uncovered += game.board.IsVisible(t);
        }
        QList<int> expected = FreshFreeTiles;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(free, expected);
        QCOMPARE(uncovered, 84);
        QCOMPARE(game.board.TilesPresent, 144);
        QVERIFY(game.GameRunning);
    }

    // Below holds up to four supporting tiles, padded with zeros. Only the top tile 141 fills all
    // four slots.
    void tilesBelow_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QList<int>>("below");
        QTest::newRow("layer 2 on layer 1") << 85 << QList<int>{14, 0, 0, 0};
        QTest::newRow("layer 3 on layer 2") << 121 << QList<int>{92, 0, 0, 0};
        QTest::newRow("layer 4 on layer 3") << 137 << QList<int>{126, 0, 0, 0};
        QTest::newRow("top tile on four") << 141 << QList<int>{137, 138, 139, 140};
        QTest::newRow("layer 1 on nothing") << 14 << QList<int>{0, 0, 0, 0};
    }
    void tilesBelow()
    {
        QFETCH(int, tile);
        QFETCH(QList<int>, below);
        const auto &tilesBelow = game.board.tile(tile).Below;
        // The fixed array is copied into a QList so it can be compared with the data column.
        QCOMPARE(QList<int>(tilesBelow.begin(), tilesBelow.end()), below);
        // Each supporting tile must carry TopIndicator 1, the mark that something rests on it. The
        // zero padding is skipped.
        for (int b : below) {
            if (b != 0)
                QCOMPARE(game.board.tile(b).TopIndicator, 1);
        }
    }

    void drawableOnlyHidesCoveredLowLayers()
    {
        QCOMPARE(game.board.tile(14).Drawable, 0);  // under 85
        QCOMPARE(game.board.tile(92).Drawable, 0);  // layer 2 under 121
        QCOMPARE(game.board.tile(126).Drawable, 1); // layer 3 keeps 1 though covered
        // Tile 137 lies under the top tile 141, as tilesBelow shows, yet it stays drawable like
        // 126.
        QCOMPARE(game.board.tile(137).Drawable, 1);
        QCOMPARE(game.board.tile(1).Drawable, 1);
    }

    void positionGridHoldsEveryTileOnce()
    {
        // The grid indexes tiles by layer, column and row, and only tiles 1 to 140 take part. The
        // four end and top tiles sit apart in Special.
        const PositionGrid &grid = game.board.grid();
        QList<int> seen;
        for (const auto &layer : grid.Layers)
            for (const auto &column : layer)
                for (int t : column)
                    if (t != 0)
                        seen.append(t);
        std::sort(seen.begin(), seen.end());
        // There are 140 nonzero cells, the same count as tiles 1 to 140, and the first and last of
        // them turn up at the two ends of the sorted list.
        QCOMPARE(seen.size(), 140);
        QCOMPARE(seen.front(), 1);
        QCOMPARE(seen.back(), 140);
        QCOMPARE(grid.Layers[0][1][0], 1);   // layer 1, column 1, row 0
        QCOMPARE(grid.Layers[3][7][4], 140); // layer 4, column 7, row 4
        // Special keeps the order 142, 141, 143, 144, not ascending order.
        QCOMPARE(QList<int>(grid.Special.begin(), grid.Special.end()),
                 QList<int>({142, 141, 143, 144}));
    }

    // Each row removes the listed tiles in order and then describes one tile. For example, 143
    // starts with L=42,54 and R=144. Removing 54 alone clears HasLeft even though 42 stays in the
    // first slot, so one departed neighbour is enough to open a side.
    void linkRelease_data()
    {
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("143 blocked at the start")
            << QList<int>{} << 143
            << "play=1 top=0 left=1 right=1 L=42,54 R=144,0 drawable=1 free=0";
        QTest::newRow("144 gone frees 143, its left links stay")
            << QList<int>{144} << 143
            << "play=1 top=0 left=1 right=0 L=42,54 R=0,0 drawable=1 free=1";
        QTest::newRow("54 gone opens 143's left though 42 stays")
            << QList<int>{54} << 143
            << "play=1 top=0 left=0 right=1 L=42,0 R=144,0 drawable=1 free=1";
        QTest::newRow("143 gone opens 42 on the right")
            << QList<int>{143} << 42
            << "play=1 top=0 left=1 right=0 L=41,0 R=0,0 drawable=1 free=1";
        QTest::newRow("143 gone opens 54 on the right")
            << QList<int>{143} << 54
            << "play=1 top=0 left=1 right=0 L=53,0 R=0,0 drawable=1 free=1";
        QTest::newRow("143 gone opens 144 on the left")
            << QList<int>{143} << 144
            << "play=1 top=0 left=0 right=0 L=0,0 R=0,0 drawable=1 free=1";
        QTest::newRow("142 gone opens 31 on the left")
            << QList<int>{142} << 31
            << "play=1 top=0 left=0 right=1 L=0,0 R=32,0 drawable=1 free=1";
        QTest::newRow("142 gone opens 43 on the left")
            << QList<int>{142} << 43
            << "play=1 top=0 left=0 right=1 L=0,0 R=44,0 drawable=1 free=1";
        // Here 142 reads right=0 and is free, yet 43 still sits in the second right slot. Freedom
        // follows the flag, not the slots.
        QTest::newRow("31 gone releases 142's first right link")
            << QList<int>{31} << 142
            << "play=1 top=0 left=0 right=0 L=0,0 R=0,43 drawable=1 free=1";
        // The removed tile itself keeps its flags and slots and only drops out of play. Its stale
        // links are what make a second release report faults.
        QTest::newRow("removed tile keeps its own links")
            << QList<int>{31} << 31
            << "play=0 top=0 left=1 right=1 L=142,0 R=32,0 drawable=1 free=0";
        QTest::newRow("85 gone uncovers 14, hemmed in")
            << QList<int>{85} << 14
            << "play=1 top=0 left=1 right=1 L=13,0 R=15,0 drawable=1 free=0";
        QTest::newRow("85 and 13 gone free 14")
            << QList<int>{85, 13} << 14
            << "play=1 top=0 left=0 right=1 L=0,0 R=15,0 drawable=1 free=1";
    }
    // RemoveTile alone is used here, not RemovePair. An empty call record shows that a first
    // removal reports no link fault.
    void linkRelease()
    {
        QFETCH(QList<int>, removed);
        QFETCH(int, tile);
        for (int t : removed)
            game.board.RemoveTile(t);
        QFETCH(QString, expected);
        QCOMPARE(describe(game.board, tile), expected);
        QVERIFY(view.calls.isEmpty());
    }

    // Removing the top tile clears TopIndicator on all four tiles beneath it, and each of those
    // becomes drawable and free at once.
    void topTileReleasesAllFour()
    {
        game.board.RemoveTile(141);
        for (int t : {137, 138, 139, 140}) {
            QCOMPARE(game.board.tile(t).TopIndicator, 0);
            QCOMPARE(game.board.tile(t).Drawable, 1);
            QVERIFY2(game.board.IsFree(t), qPrintable(QString::number(t)));
        }
    }

    // The flags are reset first, so only RemovePair's own marks show. Removing one pair takes
    // TilesPresent from 144 to 142, adds 2 to Score, and flags ClearDeck and every layer from 1 to
    // LayerCount.
    void removePairCountsAndRepaints()
    {
        game.board.Repaint = RepaintFlags{};
        game.board.RemovePair(12, 132);
        QCOMPARE(game.board.TilesPresent, 142);
        QCOMPARE(game.board.Score, 2);
        QVERIFY(game.board.Repaint.ClearDeck);
        for (int layer = 1; layer <= LayerCount; ++layer)
            QVERIFY(game.board.Repaint.LayerRepaint[layer]);
        QCOMPARE(game.board.tile(12).DrawState, int(DrawRemoved));
        QCOMPARE(game.board.tile(132).InPlay, 0);
        QCOMPARE(game.board.CountActiveSet(6), 2);
    }

    // Releasing a tile twice finds its links gone: each is reported, nothing else changes.
    void linkCheckMessages_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("row tile") << 31
                                  << QStringList{"fault[ Link Check|info]: Unable to find right "
                                                 "neighbour of tile: 142",
                                                 "fault[ Link Check|info]: Unable to find left "
                                                 "neighbour of tile: 32"};
        QTest::newRow("tile on a tile")
            << 85
            << QStringList{"fault[ Link Check|info]: Unable to find left neighbour of tile: 86",
                           "fault[ Link Check|info]: Top indicator missing at tile 14"};
    }
    void linkCheckMessages()
    {
        QFETCH(int, tile);
        game.board.RemoveTile(tile);
        QVERIFY(view.calls.isEmpty());
        // A copy of 142 is kept so the test can show that the failed release wrote nothing into a
        // neighbour's record.
        const TileRecord before142 = game.board.tile(142);
        game.board.ReleaseLinks(tile);
        QFETCH(QStringList, faults);
        QCOMPARE(view.take(), faults);
        QCOMPARE(game.board.tile(142), before142);
    }

    void matching_data()
    {
        QTest::addColumn<int>("faceA");
        QTest::addColumn<int>("faceB");
        QTest::addColumn<bool>("match");
        QTest::newRow("two different seasons") << 35 << 38 << true;
        QTest::newRow("two different flowers") << 39 << 42 << true;
        QTest::newRow("season and flower") << 38 << 39 << false;
        QTest::newRow("circle 1 and bamboo 1") << 1 << 10 << false;
        QTest::newRow("same face") << 28 << 28 << true;
        QTest::newRow("two winds") << 28 << 31 << false;
    }
    void matching()
    {
        QFETCH(int, faceA);
        QFETCH(int, faceB);
        // Only tiles 1 and 2 get the given faces, so TilesMatch compares exactly those two faces.
        dealWith(game, deckWithFaces({{1, faceA}, {2, faceB}}));
        QFETCH(bool, match);
        QCOMPARE(game.board.TilesMatch(1, 2), match);
        // A tile matches itself: TilesMatch does not reject two equal indices.
        QVERIFY(game.board.TilesMatch(1, 1));
    }

    // Faces 1 to 34 are their own sets. Seasons 35 to 38 fold into set 35 and flowers 39 to 42
    // into set 36, which is why matching accepts two different seasons but not a season and a
    // flower.
    void setOfFace()
    {
        for (int face = 1; face <= 34; ++face)
            QCOMPARE(SetOfFace(face), face);
        for (int face = 35; face <= 38; ++face)
            QCOMPARE(SetOfFace(face), 35);
        for (int face = 39; face <= 42; ++face)
            QCOMPARE(SetOfFace(face), 36);
        QCOMPARE(QString(SetNames[0]), QString("No name"));
        QCOMPARE(QString(SetNames[19]), QString("Character Suit 1"));
        QCOMPARE(QString(SetNames[36]), QString("Flowers"));
        // Every set name must fit in 16 characters.
        for (const char *name : SetNames)
            QVERIFY(qstrlen(name) <= 16);
    }

    // A layer from 1 to 5 marks that layer and every layer above it. Values of 0, 6 and -1 fall
    // outside the range and mark nothing.
    void markLayers_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<QString>("marked");
        QTest::newRow("0 marks nothing") << 0 << "";
        QTest::newRow("1 marks all") << 1 << "12345";
        QTest::newRow("3 marks from 3 up") << 3 << "345";
        QTest::newRow("5 marks the top") << 5 << "5";
        QTest::newRow("6 marks nothing") << 6 << "";
        QTest::newRow("negative marks nothing") << -1 << "";
    }
    void markLayers()
    {
        QFETCH(int, layer);
        QFETCH(QString, marked);
        // The flags are cleared first so only this call's marks are read back. The loop below
        // checks index 0 as well, and it is never set.
        game.board.Repaint = RepaintFlags{};
        game.board.MarkLayersForRepaint(layer);
        QString flagged;
        for (int l = 0; l <= LayerCount; ++l)
            if (game.board.Repaint.LayerRepaint[l])
                flagged += QString::number(l);
        QCOMPARE(flagged, marked);
    }

    // ClearBoard empties every tile record, the grid, both selections and the analysis, but the
    // deck it dealt from must survive unchanged.
    void clearBoardKeepsTheDeck()
    {
        const DeckArray deck = game.Deck;
        game.FirstSelection = {true, 12, 6, 1};
        game.SecondSelection = {true, 141, 6, 5};
        game.analysis.HintPair = {12, 132};
        game.analysis.SureBetTiles = {1, 2, 3, 4};
        game.analysis.CheckPasses = 2;
        game.ClearBoard();
        // The loop starts at 0, so the unused slot before tile 1 must also be a default record.
        for (int t = 0; t <= TileCount; ++t)
            QCOMPARE(game.board.tile(t), TileRecord{});
        QCOMPARE(game.board.grid(), PositionGrid{});
        QVERIFY(!game.FirstSelection.made);
        QVERIFY(!game.SecondSelection.made);
        QCOMPARE(game.analysis.HintPair, (std::array<int, 2>{}));
        QCOMPARE(game.analysis.SureBetTiles, (std::array<int, 4>{}));
        QCOMPARE(game.analysis.CheckPasses, 0);
        QCOMPARE(game.Deck, deck);
        // Once the board is cleared, no tile counts toward any set, active or free.
        QCOMPARE(game.board.CountActiveSet(6), 0);
        QCOMPARE(game.board.CountFreeSet(6), 0);
    }
};

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
