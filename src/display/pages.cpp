/*
 * Builds the information pages as plain lists of texts, tiles and an optional frame, and paints
 * such a list. PageTitle gives the heading; SetOfTilesPage lays out faces 1 to 42 by suit group
 * with their active and visible counts; DimensionsPage writes out the window's measures and marks
 * the side window. Only drawPage uses a painter, so building a page needs no paint device.
 */
#include "pages.h"

#include "display/geometry.h"
#include "display/look.h"
#include "display/painter.h"

#include <QPainter>
#include <array>

namespace jadeleaf {

namespace {

// "Courier New" at the sizes 10 and 8 of a 96 dots-per-inch screen.
constexpr int Large = 13;
constexpr int Small = 11;

// One labelled row of faces, firstFace to lastFace inclusive.
struct Group
{
    const char *label;
    int firstFace;
    int lastFace;
    QPoint offset; // of the label from the page's origin
};

// Rows start 82 pixels apart; the winds share a row with the dragons, and the seasons with the
// flowers, the second group starting 300 pixels to the right.
constexpr std::array<Group, 7> Groups = {{
    {"Circle suit", 1, 9, {0, 56}},
    {"Bamboo suit", 10, 18, {0, 138}},
    {"Character suit", 19, 27, {0, 220}},
    {"Wind suit: E, S, W, N", 28, 31, {0, 302}},
    {"Dragon suit", 32, 34, {300, 302}},
    {"Seasons", 35, 38, {0, 384}},
    {"Flowers", 39, 42, {300, 384}},
}};

} // namespace

Page PageTitle(int viewMode)
{
    Page page;
    page.texts.push_back({{24, 16},
                          QStringLiteral("Orvanel-MahJong Information Page %1").arg(viewMode),
                          PageGreen,
                          Large,
                          true});
    return page;
}

Page SetOfTilesPage(int x, int y, const Board *board)
{
    Page page;
    const QPoint origin(x, y);
    page.texts.push_back(
        {origin + QPoint(0, 26), QStringLiteral("Shows the various MahJong suits in detail.")});
    for (const Group &group : Groups) {
        const QPoint label = origin + group.offset;
        page.texts.push_back({label, QString::fromLatin1(group.label), PageGreen});
        for (int face = group.firstFace; face <= group.lastFace; ++face) {
            // Tiles step TileWidth + 23 to the right, 22 pixels below the label: face 12, the
            // third bamboo, sits 2 * (TileWidth + 23) from its label.
            const QPoint at = label + QPoint((face - group.firstFace) * (TileWidth + 23), 22);
            page.tiles.push_back({at, face});
            // Faces below FirstSeasonFace are dealt four times, seasons and flowers once; without
            // a board the page shows these dealt counts as active and 0 as visible.
            const int dealt = face < FirstSeasonFace ? 4 : 1;
            const int active = board ? board->CountActiveFace(face) : dealt;
            const int visible = board ? board->CountVisibleFace(face) : 0;
            const int numbersX = at.x() + TileWidth + 4;
            // The white active count sits near the tile's foot, the green visible count 30 pixels
            // higher, both just right of the tile.
            page.texts.push_back(
                {{numbersX, at.y() + TileHeight - 16}, QString::number(active), Qt::white});
            page.texts.push_back(
                {{numbersX, at.y() + TileHeight - 46}, QString::number(visible), PageGreen});
        }
    }
    page.texts.push_back(
        {origin + QPoint(0, 466),
         QStringLiteral("Green numbers show visible tiles, white numbers show active tiles.")});
    return page;
}

Page DimensionsPage(int x, int y, const Dimensions &d)
{
    Page page;
    // The side window is framed only when both of its sizes are at least 1 pixel, as the maximum
    // may be zero or negative.
    if (d.sideWindowWidth >= 1 && d.sideWindowHeight >= 1)
        page.frame = QRect(TableWidth, 21, d.sideWindowWidth, d.sideWindowHeight);
    const QPoint origin(x, y);
    const auto size = [](QSize s) {
        return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
    };
    const auto add = [&](QPoint offset, const QString &text, int pixels, bool green = false,
                         bool underline = false) {
        page.texts.push_back(
            {origin + offset, text, green ? PageGreen : QColor(Qt::white), pixels, underline});
    };
    add({0, 26}, QStringLiteral("Display of window construction details."), Small);
    add({0, 70}, QStringLiteral("Dimensions"), Large, true, true);
    add({106, 70}, QStringLiteral("[ in number of pixels ]"), Large, true);
    // Screen class 1 gets one more space before the size than any other class.
    add({0, 109},
        (d.screenClass == 1 ? QStringLiteral("Entire Screen:   ")
                            : QStringLiteral("Entire Screen:  ")) +
            size(d.screen),
        Large);
    add({0, 148}, "Client Window:   " + size(d.client), Large);
    add({0, 187}, "MahJong Table:   " + size({TableWidth, d.tableHeight}), Large);
    add({0, 213}, "MahJong Deck:    " + size({DeckWidth, DeckHeight}), Large);
    add({0, 252}, "SideWindow Max:  " + size({d.sideWindowMaxWidth, d.sideWindowMaxHeight}), Large);
    add({0, 278}, "Actual SW Size:  " + size({d.sideWindowWidth, d.sideWindowHeight}), Large);
    add({0, 317}, QStringLiteral("MahJong Tile:     %1 x  %2").arg(TileWidth).arg(TileHeight),
        Large);
    add({0, 361}, QStringLiteral("Window Status"), Large, true, true);
    add({0, 400}, d.windowStatus, Large);
    add({0, 439}, QStringLiteral("Note: Size and Screen Position of the main window will be"),
        Small);
    add({48, 457}, QStringLiteral("remembered when closing the Jadeleaf application."), Small);
    return page;
}

void drawPage(QPainter &canvas, const Page &page, const TileSet &tiles)
{
    // The frame is filled with the table colour first, then outlined; the outline's far corner is
    // topLeft plus width and height.
    if (page.frame) {
        canvas.fillRect(*page.frame, TableColour);
        drawOutline(canvas, page.frame->topLeft(),
                    page.frame->topLeft() + QPoint(page.frame->width(), page.frame->height()),
                    FrameColour);
    }
    for (const PageTile &tile : page.tiles) {
        // Faces count from 1 and images from 0, so face 1 is ImageList1[0]; a face without a
        // loaded image is left blank.
        const QImage &image = tiles.ImageList1[tile.face - 1];
        if (!image.isNull())
            canvas.drawImage(tile.at, image);
    }
    // Opaque mode fills each text's background with the table colour, covering whatever lies
    // beneath; transparent mode is restored after the loop.
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(TableColour);
    for (const PageText &text : page.texts) {
        QFont font = pixelFont(QStringLiteral("Courier New"), text.pixelSize);
        font.setUnderline(text.underline);
        canvas.setFont(font);
        canvas.setPen(text.colour);
        // The 2000 x 100 box is only a generous bound, so a line of text is placed at its top left
        // and not clipped.
        canvas.drawText(QRect(text.at, QSize(2000, 100)), Qt::AlignLeft | Qt::AlignTop, text.text);
    }
    canvas.setBackgroundMode(Qt::TransparentMode);
}

} // namespace jadeleaf
