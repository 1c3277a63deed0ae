// Composing tile images, and painting a board into the deck, checked pixel by pixel.

#include "app/messagebox.h"
#include "app/tform1.h"
#include "display/look.h"
#include "display/painter.h"
#include "display/tileset.h"
#include "fake_tile_pictures.h"
#include "game/game.h"
#include "support/config_dir.h"
#include "support/recording_view.h"
#include "ui_tform1.h"

#include <QTest>

using namespace jadeleaf;

namespace {

QColor colour(fake::Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QImage picture(int width, int height, auto pixelAt)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, colour(pixelAt(x, y)));
    return image;
}

// Where the face picture of a tile drawn at (x, y) shows its own colour, and its white block.
QPoint facePoint(const TileRecord &r)
{
    return {r.X + FaceOffsetX + 2, r.Y + FaceOffsetY + 2};
}
QPoint whiteBlockPoint(const TileRecord &r)
{
    return {r.X + FaceOffsetX + 12, r.Y + FaceOffsetY + 18};
}

} // namespace

class TestPainter : public QObject
{
    Q_OBJECT

private:
    RecordingView view;
    Game game{view};
    TileSet tiles;
    std::unique_ptr<TablePainter> painter;

    QColor at(QPoint point) const { return painter->DeckBitmap.pixelColor(point); }
    QColor faceOf(int t) const { return colour(fake::faceColour(game.board.tile(t).Face)); }
    void paintAll()
    {
        RepaintFlags &repaint = game.board.Repaint;
        repaint.ClearDeck = true;
        game.board.MarkLayersForRepaint(1);
        painter->drawDeck(game.board, repaint);
    }
    void repaintLayersFrom(int layer)
    {
        game.board.MarkLayersForRepaint(layer);
        painter->drawDeck(game.board, game.board.Repaint);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tiles.library.load("jl_res21en.dll", FAKE_LIBRARIES "/good"));
        QVERIFY(tiles.loadFrame());
        QVERIFY(tiles.loadDiagonal());
        for (int face = 1; face <= FaceCount; ++face)
            QVERIFY(tiles.loadFace(face));
        painter = std::make_unique<TablePainter>(tiles, view);
    }

    void init()
    {
        painter = std::make_unique<TablePainter>(tiles, view);
        game.Deal(1);
        tiles.LibraryFailed = false;
        view.calls.clear();
    }

    void composition()
    {
        const QImage frame = picture(37, 47, fake::framePixel);
        const QImage face = picture(29, 39, [](int x, int y) { return fake::facePixel(5, x, y); });
        const QImage tile = composeFace(frame, face);
        QCOMPARE(tile.size(), QSize(37, 47));
        QCOMPARE(tile.pixelColor(6 + 12, 2 + 18), TileColour); // white inside the face
        QCOMPARE(tile.pixelColor(6 + 1, 2 + 1), colour(fake::faceColour(5)));
        QCOMPARE(tile.pixelColor(1, 20), colour(fake::Band));   // the left thickness
        QCOMPARE(tile.pixelColor(5, 1), colour(fake::Surface)); // around the face
        QCOMPARE(qAlpha(tile.pixel(0, 0)), 0);                  // white outside the tile
        QCOMPARE(qAlpha(tile.pixel(36, 46)), 0);

        const QImage diagonal = composeDiagonal(frame, picture(29, 39, fake::diagonalPixel));
        QCOMPARE(diagonal.pixelColor(6, 2), colour(fake::Stripe)); // (0 + 0) % 5 == 0
        QCOMPARE(qAlpha(diagonal.pixel(6 + 1, 2)), 0);             // the face shows through
        QCOMPARE(diagonal.pixelColor(1, 20), colour(fake::Band));
        QCOMPARE(qAlpha(whiteTransparent(frame).pixel(2, 2)), 0);
    }

    void colours()
    {
        paintAll();
        QCOMPARE(at({10, 10}), DeckColour);
        QCOMPARE(at({2, 2}), PlayBorderColour);
        QCOMPARE(at({DeckWidth - 3, DeckHeight - 3}), PlayBorderColour);
        QCOMPARE(at({DeckWidth - 2, DeckHeight - 2}), DeckColour);
        QVERIFY(view.calls.isEmpty());
    }

    void tilesAtTheirPlaces_data()
    {
        QTest::addColumn<int>("tile");
        for (int t : {1, 141, 142, 143, 144, 85, 137})
            QTest::newRow(qPrintable(QString::number(t))) << t;
    }
    void tilesAtTheirPlaces()
    {
        QFETCH(int, tile);
        paintAll();
        const TileRecord &r = game.board.tile(tile);
        QCOMPARE(at(facePoint(r)), faceOf(tile));
        QCOMPARE(at(whiteBlockPoint(r)), TileColour);
    }

    // Each layer stands 4 pixels right of and above the one below, and covers it.
    void layersAreOffsetByFourPixels()
    {
        paintAll();
        const TileRecord &below = game.board.tile(14);
        const TileRecord &above = game.board.tile(85);
        QCOMPARE(QPoint(above.X - below.X, above.Y - below.Y), QPoint(4, -4));
        // Tile 14's own face corner lies under 85 now; 85's left band shows at its left edge.
        QCOMPARE(at(facePoint(below) + QPoint(4, 0)), faceOf(85));
        QCOMPARE(at({above.X + 1, above.Y + 20}), colour(fake::Band));
    }

    void selectedTileShowsItsOwnWhite()
    {
        paintAll();
        game.board.setDrawState(12, DrawSelected);
        repaintLayersFrom(1);
        const TileRecord &r = game.board.tile(12);
        QCOMPARE(at(whiteBlockPoint(r)), QColor(Qt::white));
        QCOMPARE(at(facePoint(r)), faceOf(12));
    }

    void selectingOnLayer3LeavesLayers1And2Alone()
    {
        paintAll();
        const QPoint onLayer1 = facePoint(game.board.tile(1));
        const QPoint onLayer2 = facePoint(game.board.tile(85));
        painter->DeckBitmap.setPixelColor(onLayer1, Qt::yellow);
        painter->DeckBitmap.setPixelColor(onLayer2, Qt::yellow);

        game.board.setDrawState(132, DrawSelected);
        repaintLayersFrom(game.board.tile(132).Layer);
        QCOMPARE(at(whiteBlockPoint(game.board.tile(132))), QColor(Qt::white));
        QCOMPARE(at(onLayer1), QColor(Qt::yellow));
        QCOMPARE(at(onLayer2), QColor(Qt::yellow));
    }

    void removedTileVanishesOnlyWithTheClearedDeck()
    {
        paintAll();
        const QPoint spot = facePoint(game.board.tile(12));
        game.board.RemovePair(12, 132);
        game.board.Repaint.ClearDeck = false;
        painter->drawDeck(game.board, game.board.Repaint);
        QCOMPARE(at(spot), faceOf(12));

        game.board.Repaint.ClearDeck = true;
        repaintLayersFrom(1);
        QCOMPARE(at(spot), DeckColour);
    }

    // The stripes lie over the tile's own image, also on a freshly cleared deck.
    void sureBetShowsFaceThroughStripes()
    {
        game.board.setDrawState(12, DrawSureBet);
        paintAll();
        const TileRecord &r = game.board.tile(12);
        QCOMPARE(at({r.X + FaceOffsetX, r.Y + FaceOffsetY}), colour(fake::Stripe));
        QCOMPARE(at({r.X + FaceOffsetX + 1, r.Y + FaceOffsetY}), faceOf(12));
    }

    // Where tiles overlap, the one drawn later shows: right to left in a row, top to bottom in
    // a column, 144 before 143 and the left end tile 142 last of its layer.
    void drawingOrder_data()
    {
        QTest::addColumn<QPoint>("spot");
        QTest::addColumn<int>("onTop"); // the tile whose face shows there, or 0 for the surface
        QTest::newRow("143 over 144's left side") << QPoint(478, 188) << 143;
        QTest::newRow("142 over 31's left side") << QPoint(49, 180) << 142;
        QTest::newRow("1 over 2's left side") << QPoint(83, 36) << 1;
        QTest::newRow("43 over 31's bottom side") << QPoint(59, 189) << 0;
    }
    void drawingOrder()
    {
        QFETCH(QPoint, spot);
        QFETCH(int, onTop);
        paintAll();
        QCOMPARE(at(spot), onTop ? faceOf(onTop) : colour(fake::Surface));
    }

    // A picture that fails while the table is drawn: its routine named, the face number told,
    // and no tile drawn after it.
    void drawingFailures_data()
    {
        QTest::addColumn<int>("drawState");
        QTest::addColumn<QString>("fault");
        QTest::newRow("normal") << int(DrawNormal)
                                << "fault[ Tile Drawing Routine|stop]: Error condition reported: "
                                   "Tile number 7";
        QTest::newRow("selected") << int(DrawSelected)
                                  << "fault[ Tile Highlighting Routine|stop]: Error condition "
                                     "reported: Tile number 7";
        QTest::newRow("sure bet") << int(DrawSureBet)
                                  << "fault[ Diagonal Highlighting Routine|stop]: Error condition "
                                     "reported: Tile number 7";
    }
    void drawingFailures()
    {
        QFETCH(int, drawState);
        QFETCH(QString, fault);
        // A library without face 7: its image is missing and its picture cannot be read.
        TileSet broken;
        QVERIFY(broken.library.load("jl_res21en.dll", FAKE_LIBRARIES "/no_face7"));
        QVERIFY(broken.loadFrame() && broken.loadDiagonal());
        for (int face = 1; face <= FaceCount; ++face)
            if (face != 7)
                QVERIFY(broken.loadFace(face));
        TablePainter brokenPainter(broken, view);
        QImage deck(DeckWidth, DeckHeight, QImage::Format_RGB32);
        deck.fill(Qt::black);
        {
            QPainter canvas(&deck);
            brokenPainter.DrawTile(canvas, 10, 10, 7, drawState);
            brokenPainter.DrawTile(canvas, 100, 10, 8, DrawNormal);
        }
        QVERIFY(broken.LibraryFailed);
        QCOMPARE(deck.pixelColor(100 + FaceOffsetX + 2, 10 + FaceOffsetY + 2), QColor(Qt::black));
        QVERIFY(view.calls.isEmpty()); // told only once the painting is over
        brokenPainter.reportFaults();
        QCOMPARE(view.calls, QStringList{fault});
        brokenPainter.reportFaults();
        QCOMPARE(view.calls.size(), 1);
    }

    // Redrawing only what changed leaves the deck exactly as drawing it all afresh would, through
    // selections, stripes, reveals and removals with and without a cleared deck.
    void changedPlacesEqualAFreshDeck_data()
    {
        QTest::addColumn<int>("seed");
        for (int seed : {1, 7, 1234})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void changedPlacesEqualAFreshDeck()
    {
        QFETCH(int, seed);
        game.Deal(seed);
        paintAll();
        const auto freshDeck = [&] {
            TablePainter fresh(tiles, view);
            RepaintFlags flags;
            flags.ClearDeck = true;
            flags.LayerRepaint.fill(true);
            fresh.drawDeck(game.board, flags);
            return fresh.DeckBitmap;
        };
        for (int step = 0; step < 80 && game.FindFreePair(); ++step) {
            const auto [first, second] = game.analysis.HintPair;
            game.board.setDrawState(first, DrawSelected);
            repaintLayersFrom(game.board.tile(first).Layer);
            game.board.setDrawState(second, step % 3 == 0 ? DrawSureBet : DrawSelected);
            repaintLayersFrom(1);
            for (int t = 1; t <= TileCount; t += 7)
                game.board.setDrawable(t);
            game.board.RemovePair(first, second);
            if (step % 4 == 0) // the removed pair stays until the next cleared deck
                game.board.Repaint.ClearDeck = false;
            painter->drawDeck(game.board, game.board.Repaint);
            if (step % 4 != 0)
                QVERIFY2(painter->DeckBitmap == freshDeck(),
                         qPrintable(QString("step %1").arg(step)));
        }
        QVERIFY(game.board.TilesPresent < TileCount - 20);
    }

    void nothingIsDrawnOnceTheLibraryFailed()
    {
        tiles.LibraryFailed = true;
        paintAll();
        QCOMPARE(at(facePoint(game.board.tile(1))), DeckColour);
        QCOMPARE(at({2, 2}), PlayBorderColour);
    }

    // Between games the table shows its frame; the canvas keeps what is not drawn again.
    void tableFrameBetweenGames()
    {
        ConfigDir config;
        setMessageHandler([](const MessageRequest &) { return QMessageBox::Ok; });
        TForm1 form;
        form.libraryDirectory = FAKE_LIBRARIES "/none";
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.session.flags.StartupPending = false;
        form.session.game.board.Repaint.RepaintWindow = true;
        form.FormPaint();
        const QImage &canvas = form.form().Table->canvas();
        const int bottom = form.geometry.TableHeight - SideGap - 1;
        QCOMPARE(canvas.pixelColor(4, 4), FrameColour);
        QCOMPARE(canvas.pixelColor(TableWidth - SideGap - 1, bottom), FrameColour);
        QCOMPARE(canvas.pixelColor(3, 3), TableColour);
        QCOMPARE(canvas.pixelColor(TableWidth - SideGap, bottom), TableColour);
        QCOMPARE(canvas.pixelColor(100, 100), TableColour);
        setMessageHandler({});
    }
};

QTEST_MAIN(TestPainter)
#include "tst_painter.moc"
