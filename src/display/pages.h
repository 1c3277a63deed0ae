#pragma once

#include "display/tileset.h"
#include "game/board.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

// The two information pages that replace the table: what they show, as plain data, and the
// drawing of it. Text sizes are those of a 96 dots-per-inch screen, as the pages are laid out.
namespace jadeleaf {

inline const QColor PageGreen{0, 255, 0};

struct PageText
{
    QPoint at; // top-left corner of the text
    QString text;
    QColor colour = Qt::white;
    int pixelSize = 11;
    bool underline = false;
};

struct PageTile
{
    QPoint at;
    int face = 0;
};

struct Page
{
    std::vector<PageText> texts;
    std::vector<PageTile> tiles;
    // An outline in the frame colour, filled with the table colour, drawn before the texts.
    std::optional<QRect> frame;
};

// "Orvanel-MahJong Information Page 1" or 2, at (24, 16).
Page PageTitle(int viewMode);

// Every face with its counts: active tiles in white, visible ones in green. Without a game
// (no board) the counts are those of a full deck and none visible.
Page SetOfTilesPage(int x, int y, const Board *board);

// What the dimensions page reports.
struct Dimensions
{
    QSize screen;
    int screenClass = 2;
    QSize client;
    int tableHeight = 0;
    int sideWindowMaxWidth = 0;
    int sideWindowMaxHeight = 0;
    int sideWindowWidth = 0;
    int sideWindowHeight = 0;
    QString windowStatus; // "normal", "minimized", "maximized" or "undefined"
};

// The window's construction measures, and the side window outlined when it has a size.
Page DimensionsPage(int x, int y, const Dimensions &dimensions);

// Texts on the table colour, tiles from the composed images, drawn onto the window's canvas.
void drawPage(QPainter &canvas, const Page &page, const TileSet &tiles);

} // namespace jadeleaf
