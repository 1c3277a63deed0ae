#include "tileset.h"

#include "game/layout.h"

#include <QPainter>
#include <optional>

namespace jadeleaf {

namespace {

constexpr QRgb White = 0xffffffff;

// Transparent counts as white, so that composed pictures compose again.
bool isWhite(QRgb pixel)
{
    return qAlpha(pixel) == 0 || (pixel | 0xff000000) == White;
}

// Copies `picture` onto `target` at (x, y), clipped to the target. Its white pixels become
// `white`, or are left out when there is none: a transparent draw.
void copyPicture(QImage &target, const QImage &picture, int x, int y,
                 std::optional<QRgb> white = std::nullopt)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < source.height(); ++row) {
        if (y + row < 0 || y + row >= target.height())
            continue;
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(row));
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y + row));
        for (int column = 0; column < source.width(); ++column) {
            if (x + column < 0 || x + column >= target.width())
                continue;
            if (!isWhite(in[column]))
                out[x + column] = in[column] | 0xff000000;
            else if (white)
                out[x + column] = *white;
        }
    }
}

// A white tile-sized work area, as the pictures are composed on.
QImage whiteTile()
{
    QImage tile(TileWidth, TileHeight, QImage::Format_ARGB32);
    tile.fill(White);
    return tile;
}

} // namespace

QImage whiteTransparent(const QImage &picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < result.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(row));
        for (int column = 0; column < result.width(); ++column)
            if (isWhite(line[column]))
                line[column] = 0;
    }
    // Every pixel is opaque or wholly transparent, so this changes none; it spares the painter
    // a conversion each time a tile is drawn.
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage composeFace(const QImage &frame, const QImage &face)
{
    QImage tile = whiteTile();
    copyPicture(tile, frame, 0, 0);
    copyPicture(tile, face, FaceOffsetX, FaceOffsetY, TileColour.rgb());
    return whiteTransparent(tile);
}

QImage composeDiagonal(const QImage &frame, const QImage &diagonal)
{
    QImage tile = whiteTile();
    copyPicture(tile, frame, 0, 0);
    copyPicture(tile, diagonal, FaceOffsetX, FaceOffsetY, White);
    return whiteTransparent(tile);
}

bool TileSet::loadFrame()
{
    const QImage frame = library.bitmap(43);
    if (frame.isNull())
        return false;
    FrameBitmap = whiteTransparent(frame);
    FrameReady = true;
    return true;
}

bool TileSet::loadDiagonal()
{
    const QImage diagonal = library.bitmap(45);
    if (diagonal.isNull())
        return false;
    DiagonalBitmap = composeDiagonal(FrameBitmap, diagonal);
    DiagonalReady = true;
    return true;
}

bool TileSet::loadFace(int face)
{
    const QImage picture = library.bitmap(face);
    if (picture.isNull() || face < 1 || face > FaceCount)
        return false;
    ImageList1[face - 1] = composeFace(FrameBitmap, picture);
    return true;
}

const QImage &TileSet::selectedImage(int face)
{
    static const QImage none;
    if (face < 1 || face > FaceCount)
        return none;
    QImage &selected = m_selectedImages[face - 1];
    if (selected.isNull()) {
        const QImage picture = library.bitmap(face);
        if (picture.isNull() || FrameBitmap.isNull())
            return none;
        selected = FrameBitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Drawn over the frame here as it was drawn over the drawn frame: the same pixels.
        QPainter canvas(&selected);
        canvas.drawImage(FaceOffsetX, FaceOffsetY, picture);
    }
    return selected;
}

} // namespace jadeleaf
