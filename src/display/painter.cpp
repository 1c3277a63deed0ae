#include "painter.h"

#include "display/look.h"
#include "game/view.h"

#include <QPainter>
#include <array>

namespace jadeleaf {

namespace {

struct LayerOrder
{
    int firstColumn; // drawn from here down to lastColumn: right to left
    int lastColumn;
    int firstRow;
    int lastRow;
    bool needsDrawable; // covered tiles of the two lowest layers wait to be revealed
};

// Right to left and, within a column, top to bottom, so that each face covers the left band
// of its right neighbour and the bottom band of the tile above it.
constexpr std::array<LayerOrder, LayoutLayers> Orders = {{
    {12, 1, 0, 7, true},
    {9, 4, 1, 6, true},
    {8, 5, 2, 5, false},
    {7, 6, 3, 4, false},
}};

// The tiles of the marked layers in drawing order, each with whether it is drawn at all.
// Every layer above a marked one is marked too (Board::MarkLayersForRepaint).
template <typename Visit>
void forEachMarkedTile(const Board &board, const RepaintFlags &repaint, Visit visit)
{
    const PositionGrid &grid = board.grid();
    const auto tile = [&](int t, bool needsDrawable) {
        const TileRecord &r = board.tile(t);
        visit(t, r.InPlay && (!needsDrawable || r.Drawable));
    };
    for (int layer = 1; layer <= LayerCount; ++layer) {
        if (!repaint.LayerRepaint[layer])
            continue;
        if (layer == LayerCount) {
            tile(grid.Special[1], false);
            continue;
        }
        if (layer == 1) {
            tile(grid.Special[3], false);
            tile(grid.Special[2], false);
        }
        const LayerOrder &order = Orders[layer - 1];
        for (int column = order.firstColumn; column >= order.lastColumn; --column)
            for (int row = order.firstRow; row <= order.lastRow; ++row)
                if (const int t = grid.Layers[layer - 1][column][row])
                    tile(t, order.needsDrawable);
        if (layer == 1)
            tile(grid.Special[0], false);
    }
}

} // namespace

void drawOutline(QPainter &painter, QPoint topLeft, QPoint bottomRight, const QColor &colour)
{
    const int width = bottomRight.x() - topLeft.x();
    const int height = bottomRight.y() - topLeft.y();
    if (width <= 0 || height <= 0)
        return;
    painter.fillRect(topLeft.x(), topLeft.y(), width, 1, colour);
    painter.fillRect(topLeft.x(), bottomRight.y() - 1, width, 1, colour);
    painter.fillRect(topLeft.x(), topLeft.y(), 1, height, colour);
    painter.fillRect(bottomRight.x() - 1, topLeft.y(), 1, height, colour);
}

TablePainter::TablePainter(TileSet &tiles, FaultReporter &faults)
    : DeckBitmap(DeckWidth, DeckHeight, QImage::Format_RGB32), m_tiles(tiles), m_faults(faults)
{
    DeckBitmap.fill(TableColour);
}

QRegion TablePainter::drawDeck(const Board &board, RepaintFlags &repaint)
{
    // A first clear changes the colour of the whole deck; a clear that leaves the lowest layer
    // undrawn loses every tile; a failed tile set draws none: the whole deck changes then.
    const bool whole =
        repaint.ClearDeck && (!m_deckCleared || !repaint.LayerRepaint[1] || m_tiles.LibraryFailed);
    QRegion changed = whole ? QRegion(DeckBitmap.rect()) : QRegion();
    bool anyDrawn = false;
    forEachMarkedTile(board, repaint, [&](int t, bool drawn) {
        const TileRecord &r = board.tile(t);
        const TileLook look{r.InPlay, r.Drawable, r.Face, r.DrawState};
        // Without a clear, a tile that is not drawn keeps showing what it showed.
        if (look != m_drawn[t] && (drawn || repaint.ClearDeck)) {
            changed += QRect(r.X, r.Y, TileWidth, TileHeight);
            m_drawn[t] = look;
        }
        anyDrawn = anyDrawn || drawn;
    });

    QPainter canvas(&DeckBitmap);
    if (repaint.ClearDeck) {
        for (const QRect &part : changed)
            canvas.fillRect(part, DeckColour);
        repaint.CopyDeck = true;
        repaint.ClearDeck = false;
        m_deckCleared = true;
    }
    drawOutline(canvas, {2, 2}, {DeckWidth - 2, DeckHeight - 2}, PlayBorderColour);
    // Drawn again in the same order, a tile whose look and whose neighbours' looks did not
    // change gives the pixels it gave before: only the changed places are drawn.
    if (!changed.isEmpty()) {
        canvas.setClipRegion(changed);
        forEachMarkedTile(board, repaint, [&](int t, bool drawn) {
            const TileRecord &r = board.tile(t);
            if (drawn && changed.intersects(QRect(r.X, r.Y, TileWidth, TileHeight)))
                DrawTile(canvas, r.X, r.Y, r.Face, r.DrawState);
        });
    }
    if (anyDrawn)
        repaint.CopyDeck = true;
    repaint.LayerRepaint.fill(false);
    return changed;
}

void TablePainter::DrawTile(QPainter &canvas, int x, int y, int face, int drawState)
{
    if (!m_tiles.library.isLoaded() || m_tiles.LibraryFailed || !m_tiles.FrameReady || face < 1 ||
        face > FaceCount)
        return;
    switch (drawState) {
    case DrawNormal:
        if (m_tiles.ImageList1[face - 1].isNull())
            return fail(" Tile Drawing Routine", face);
        canvas.drawImage(x, y, m_tiles.ImageList1[face - 1]);
        break;
    case DrawSelected: {
        // The face's own white instead of the tile colour is the selection highlight.
        const QImage &selected = m_tiles.selectedImage(face);
        if (selected.isNull())
            return fail(" Tile Highlighting Routine", face);
        canvas.drawImage(x, y, selected);
        break;
    }
    case DrawSureBet:
        if (!m_tiles.DiagonalReady)
            break;
        // The stripes lie over the tile's own image, so the face shows whatever was cleared.
        if (m_tiles.ImageList1[face - 1].isNull())
            return fail(" Diagonal Highlighting Routine", face);
        canvas.drawImage(x, y, m_tiles.ImageList1[face - 1]);
        canvas.drawImage(x, y, m_tiles.DiagonalBitmap);
        break;
    default:
        break;
    }
}

void TablePainter::fail(const char *caption, int face)
{
    m_tiles.LibraryFailed = true;
    m_faultCaption = QString::fromLatin1(caption);
    m_faultText = QString::asprintf("Error condition reported: Tile number %d", face);
}

void TablePainter::reportFaults()
{
    if (m_faultText.isEmpty())
        return;
    const QByteArray caption = m_faultCaption.toLatin1();
    const QByteArray text = m_faultText.toLatin1();
    m_faultCaption.clear();
    m_faultText.clear();
    m_faults.reportFault(caption.toStdString(), text.toStdString(), FaultIcon::Stop);
}

void TablePainter::drawStartupScreen(QPainter &canvas)
{
    DeckBitmap.fill(DeckColour);
    {
        QPainter deck(&DeckBitmap);
        drawOutline(deck, {2, 2}, {DeckWidth - 2, DeckHeight - 2}, FrameColour);
    }
    canvas.drawImage(DeckOriginX, DeckOriginY, DeckBitmap);
    const QImage picture = m_tiles.library.bitmap(44);
    if (picture.isNull()) {
        m_tiles.LibraryFailed = true;
        m_faultCaption = QStringLiteral(" Picture Load Cycle");
        m_faultText = QStringLiteral("Error condition reported: Startup Bitmap.");
        return;
    }
    canvas.drawImage(DeckOriginX + (DeckWidth - picture.width()) / 2,
                     DeckOriginY + (DeckHeight - picture.height()) / 2, picture);
}

} // namespace jadeleaf
