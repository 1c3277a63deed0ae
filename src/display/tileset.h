#pragma once

#include "display/tilelibrary.h"
#include "game/tiles.h"

#include <QColor>
#include <QImage>
#include <array>

namespace jadeleaf {

// The colour of a tile's surface where a face picture is white.
inline const QColor TileColour{216, 208, 208};
// Where a face picture sits inside its tile image.
inline constexpr int FaceOffsetX = 6;
inline constexpr int FaceOffsetY = 2;

// White becomes transparent: how the frame and highlight pictures are drawn.
QImage whiteTransparent(const QImage &picture);
// The ready-made image of a tile: the frame, the face at its offset with its white turned into
// the tile colour, and the white left outside the tile transparent.
QImage composeFace(const QImage &frame, const QImage &face);
// The frame with the highlight picture drawn opaque at the face's place; white transparent,
// so that the face shows through the white of the highlight.
QImage composeDiagonal(const QImage &frame, const QImage &diagonal);

// The loaded tile library and the images composed from it.
class TileSet
{
public:
    TileLibrary library;
    QImage FrameBitmap;                       // picture 43, white transparent
    QImage DiagonalBitmap;                    // frame plus picture 45, white transparent
    std::array<QImage, FaceCount> ImageList1; // slot f - 1: the image of face f
    bool FrameReady = false;
    bool DiagonalReady = false;
    bool LibraryFailed = false;

    // Each returns false when the picture is missing or unreadable.
    bool loadFrame();
    bool loadDiagonal();
    bool loadFace(int face);
    // The frame with face f's own picture drawn opaque over it: a selected tile. Made at its
    // first use and kept; null when the library cannot give the picture.
    const QImage &selectedImage(int face);

private:
    std::array<QImage, FaceCount> m_selectedImages;
};

} // namespace jadeleaf
