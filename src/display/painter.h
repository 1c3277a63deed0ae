#pragma once

#include "display/geometry.h"
#include "display/tileset.h"
#include "game/board.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <array>
#include <cstdint>

namespace jadeleaf {

class FaultReporter;

inline const QColor PlayBorderColour{0, 218, 0};
inline const QColor FrameColour{3, 218, 3}; // start-up deck border, table and side-window frame

// Draws the tiles into the off-screen deck, layer by layer and only the marked layers, so
// that what is not redrawn keeps its pixels.
class TablePainter
{
public:
    TablePainter(TileSet &tiles, FaultReporter &faults);

    QImage DeckBitmap; // DeckWidth x DeckHeight, shown at the deck origin

    // Clears the deck if asked, draws its border and the marked layers, and sets CopyDeck
    // when anything was drawn. Returns where the deck's pixels changed, in deck coordinates:
    // the tiles that look different from when they were last drawn.
    QRegion drawDeck(const Board &board, RepaintFlags &repaint);
    void DrawTile(QPainter &canvas, int x, int y, int face, int drawState);
    // The deck as the start-up phase shows it, with picture 44 centred on it, onto `canvas`.
    void drawStartupScreen(QPainter &canvas);
    // A drawing fault is told only once the painters have ended: its message box runs an
    // event loop, in which the window may be resized or painted again.
    void reportFaults();

private:
    // What decides a tile's pixels in the deck.
    struct TileLook
    {
        std::uint8_t InPlay = 0;
        std::uint8_t Drawable = 0;
        std::int32_t Face = 0;
        std::int32_t DrawState = 0;
        friend bool operator==(const TileLook &, const TileLook &) = default;
    };

    void fail(const char *caption, int face);

    TileSet &m_tiles;
    FaultReporter &m_faults;
    std::array<TileLook, TileCount + 1> m_drawn{}; // as each tile was last drawn
    bool m_deckCleared = false;                    // the deck has its own colour, not the table's
    QString m_faultCaption;
    QString m_faultText;
};

// A one-pixel unfilled rectangle from `topLeft` to `bottomRight`, whose own row and column
// stay outside it, as a canvas rectangle is drawn.
void drawOutline(QPainter &painter, QPoint topLeft, QPoint bottomRight, const QColor &colour);

} // namespace jadeleaf
