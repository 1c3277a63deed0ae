// Puts the pictures of tile libraries on a contact sheet, loaded, composed and drawn the way the
// game does it, to judge a set as a player sees it.
//
//   jadeleaf-tile-sheet LIBRARY [LIBRARY...] OUTPUT.png [SCALE]
//
// Each LIBRARY is a tile library module file, e.g. build/bin/jl_res21en.dll; each gets a panel.
// SCALE (1 to 8, default 1) enlarges the sheet pixel by pixel.

#include "display/look.h"
#include "display/tilelibrary.h"
#include "display/tileset.h"
#include "game/layout.h"
#include "game/tiles.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

using namespace jadeleaf;

constexpr int PictureCount = 45;
constexpr int FramePicture = 43;
constexpr int StartupPicture = 44;
constexpr int DiagonalPicture = 45;
// Expected for every picture except the frame and the start-up picture, so the diagonal stripes
// are checked against this size too.
constexpr QSize FaceSize(29, 39); // the faces and the stripes
// Each layer up is drawn this many pixels to the right and this many pixels higher than the layer
// under it.
constexpr int LayerShift = 4;
constexpr QPoint FaceOffset(FaceOffsetX, FaceOffsetY);
const QColor LabelColour(255, 255, 255);

struct SheetSet
{
    QString name;
    // One slot longer than the count, so a picture number indexes its slot directly.
    std::array<QImage, PictureCount + 1> pictures; // by picture number; 0 unused
    QImage frame;                                  // as the game keeps them
    QImage diagonal;
    // Each face is composed onto the transparent frame by composeFace in loadSet.
    std::array<QImage, FaceCount + 1> faces; // by face number; 0 unused
};

// Turns the library's error code into the text printed after the path; any code other than EACCES
// or ENOSYS reads as not a loadable module.
QString loadError(int code)
{
    switch (code) {
    case EACCES:
        return QStringLiteral("not readable");
    case ENOSYS:
        return QStringLiteral("a module without jl_resource, so no tile library");
    default:
        return QStringLiteral("not a loadable module");
    }
}

// The start-up picture gets a default, invalid QSize, and the isValid test in loadSet then skips
// its size check.
QSize expectedSize(int number)
{
    if (number == FramePicture)
        return {TileWidth, TileHeight};
    if (number == StartupPicture)
        return {};
    return FaceSize;
}

// Fails on the first picture that is missing or not a BMP, but a wrong size only prints a warning.
// The name is set even when loading fails.
bool loadSet(const QString &path, SheetSet &set)
{
    const QFileInfo file(path);
    set.name = file.fileName();
    // The library's own search would fall back to the system's; only this file is wanted.
    if (!file.isFile()) {
        std::fprintf(stderr, "%s: no such file\n", qPrintable(path));
        return false;
    }
    TileLibrary library;
    // The file name and its absolute folder are passed separately, so the library looks in that
    // one folder.
    if (!library.load(file.fileName(), file.absolutePath())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path),
                     qPrintable(loadError(library.errorCode())));
        return false;
    }
    for (int number = 1; number <= PictureCount; ++number) {
        set.pictures[number] = library.bitmap(number);
        if (set.pictures[number].isNull()) {
            std::fprintf(stderr, "%s: picture %d is missing or no BMP\n", qPrintable(path), number);
            return false;
        }
        const QSize expected = expectedSize(number);
        if (expected.isValid() && set.pictures[number].size() != expected)
            std::fprintf(stderr, "%s: warning: picture %d is %dx%d, not %dx%d\n", qPrintable(path),
                         number, set.pictures[number].width(), set.pictures[number].height(),
                         expected.width(), expected.height());
    }
    // The frame must be made transparent first, because the diagonal and every face are composed
    // onto it.
    set.frame = whiteTransparent(set.pictures[FramePicture]);
    set.diagonal = composeDiagonal(set.frame, set.pictures[DiagonalPicture]);
    for (int face = 1; face <= FaceCount; ++face)
        set.faces[face] = composeFace(set.frame, set.pictures[face]);
    return true;
}

enum class State { Normal, Selected, SureBet };

void drawTile(QPainter &p, QPoint at, const SheetSet &set, int face, State state)
{
    switch (state) {
    case State::Normal:
        p.drawImage(at, set.faces[face]);
        break;
    // The raw picture goes over the bare frame without composeFace.
    case State::Selected:
        // The face's own white instead of the tile colour is the highlight.
        p.drawImage(at, set.frame);
        p.drawImage(at + FaceOffset, set.pictures[face]);
        break;
    case State::SureBet:
        p.drawImage(at, set.faces[face]);
        // The stripes lie over the finished face, as a separate layer.
        p.drawImage(at, set.diagonal);
        break;
    }
}

void label(QPainter &p, QPoint at, const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(LabelColour);
    p.drawText(at, text);
}

constexpr int Margin = 16;
constexpr int GridColumns = 9;
constexpr int GridRows = 5;
// Nine columns span eight steps plus one full tile, because the last tile reaches past its step.
constexpr int GridWidth = (GridColumns - 1) * TileStepX + TileWidth;
constexpr int GridHeight = (GridRows - 1) * TileStepY + TileHeight;
constexpr int DeckPad = 10;
constexpr int StateColumns = 8;
constexpr int StateGap = 6;
// Width of the top row: margin, grid deck padded on both sides, margin, state deck padded with its
// trailing gap removed, margin.
constexpr int SheetWidth = Margin + GridWidth + 2 * DeckPad + Margin +
                           StateColumns * (TileWidth + StateGap) + 2 * DeckPad - StateGap + Margin;

// Rows of the grid: the three suits, then winds and dragons, then seasons and flowers.
int gridFace(int column, int row)
{
    // Rows 0 to 2 hold faces 1 to 27; for example, column 4 of row 1 gives 1*9+4+1 = 14.
    if (row < 3)
        return row * 9 + column + 1;
    // Row 3 holds faces 28 to 34 in columns 0 to 6. Row 4 holds 35 to 42 in columns 0 to 7. A 0
    // marks an empty cell, which the grid loop skips.
    if (row == 3)
        return column < 7 ? 28 + column : 0;
    return column < 8 ? 35 + column : 0;
}

// Draws one library's panel starting at `top` and returns the y where the next panel starts.
int drawSetPanel(QPainter &p, int top, const SheetSet &set)
{
    label(p, QPoint(Margin, top + 12), set.name);
    top += 20;

    // the faces as on the table, drawn right to left and top to bottom like the game
    const QRect gridDeck(Margin, top, GridWidth + 2 * DeckPad, GridHeight + 2 * DeckPad);
    p.fillRect(gridDeck, DeckColour);
    // Later drawings cover earlier ones where they overlap, so this order decides which tile's
    // edge shows.
    for (int column = GridColumns - 1; column >= 0; --column) {
        for (int row = 0; row < GridRows; ++row) {
            if (const int face = gridFace(column, row))
                drawTile(p,
                         gridDeck.topLeft() +
                             QPoint(DeckPad + column * TileStepX, DeckPad + row * TileStepY),
                         set, face, State::Normal);
        }
    }

    // the three states, one row each
    const int stateLeft = gridDeck.right() + 1 + Margin;
    // By the rows of gridFace: three from the suits, three winds and dragons, and two seasons and
    // flowers.
    const int faces[StateColumns] = {1, 14, 21, 28, 32, 34, 36, 41};
    const QRect states(stateLeft, top,
                       StateColumns * (TileWidth + StateGap) + 2 * DeckPad - StateGap,
                       3 * (TileHeight + 8) + 2 * DeckPad - 8);
    p.fillRect(states, DeckColour);
    for (int i = 0; i < StateColumns; ++i) {
        const QPoint at = states.topLeft() + QPoint(DeckPad + i * (TileWidth + StateGap), DeckPad);
        drawTile(p, at, set, faces[i], State::Normal);
        drawTile(p, at + QPoint(0, TileHeight + 8), set, faces[i], State::Selected);
        drawTile(p, at + QPoint(0, 2 * (TileHeight + 8)), set, faces[i], State::SureBet);
    }

    // a small pile: two layers and a top tile, to see the edges stack
    const QRect pile(stateLeft, states.bottom() + 1 + Margin, 4 * TileStepX + 4 + 2 * DeckPad + 8,
                     2 * TileStepY + 4 + 2 * DeckPad + 8);
    p.fillRect(pile, DeckColour);
    const QPoint pileOrigin = pile.topLeft() + QPoint(DeckPad, DeckPad + 8);
    // Indexed column*2+row; for example, column 3, row 1 uses slot 7, face 39.
    const int bottomFaces[8] = {5, 13, 24, 33, 29, 18, 3, 39};
    const int middleFaces[4] = {27, 12, 37, 7};
    for (int column = 3; column >= 0; --column) {
        for (int row = 0; row < 2; ++row)
            drawTile(p, pileOrigin + QPoint(column * TileStepX, row * TileStepY), set,
                     bottomFaces[column * 2 + row], State::Normal);
    }
    // The middle layer covers only columns 1 and 2, each tile shifted one LayerShift right and up
    // from the tile below it.
    for (int column = 2; column >= 1; --column) {
        for (int row = 0; row < 2; ++row)
            drawTile(p,
                     pileOrigin +
                         QPoint(column * TileStepX + LayerShift, row * TileStepY - LayerShift),
                     set, middleFaces[(column - 1) * 2 + row], State::Normal);
    }
    // Half a step right and down from column 1, row 0, so the top tile sits over the middle of the
    // 2x2 block. It is shifted two layers.
    drawTile(p,
             pileOrigin +
                 QPoint(TileStepX + TileStepX / 2 + 2 * LayerShift, TileStepY / 2 - 2 * LayerShift),
             set, 31, State::Normal);

    // the frame and the stripes on their own
    const QPoint loose(pile.right() + 1 + Margin, pile.top());
    // Room for two tiles side by side, with a pad before, between and after them.
    p.fillRect(QRect(loose, QSize(2 * TileWidth + 3 * DeckPad, TileHeight + 2 * DeckPad)),
               DeckColour);
    p.drawImage(loose + QPoint(DeckPad, DeckPad), set.frame);
    // The stripes get their white made transparent but are not composed with the frame. They are
    // drawn at FaceOffset, where a face would sit.
    p.drawImage(loose + QPoint(2 * DeckPad + TileWidth, DeckPad) + FaceOffset,
                whiteTransparent(set.pictures[DiagonalPicture]));

    // the start-up picture centred on a deck-wide area
    const int splashTop = std::max(gridDeck.bottom(), pile.bottom()) + 1 + Margin;
    const QImage &splash = set.pictures[StartupPicture];
    // The extra 40 pixels leave 20 above the picture (its draw offset) and 20 below it.
    const QRect splashDeck(Margin, splashTop, DeckWidth, splash.height() + 40);
    p.fillRect(splashDeck, DeckColour);
    p.drawImage(splashDeck.topLeft() + QPoint((DeckWidth - splash.width()) / 2, 20), splash);
    return splashDeck.bottom() + 1 + Margin;
}

int usage(const char *program)
{
    std::fprintf(stderr, "usage: %s LIBRARY [LIBRARY...] OUTPUT.png [SCALE]\n", program);
    return 2;
}

bool isPng(const QString &name)
{
    return name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

} // namespace

int main(int argc, char *argv[])
{
    // With no display platform chosen, the sheet is drawn offscreen. A platform that is already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    int scale = 1;
    // A trailing SCALE is taken only when at least three arguments remain and the last is not a
    // .png. For example, "a.dll out.png 2" gives a scale of 2, while "a.dll 3" ends in usage.
    if (args.size() >= 3 && !isPng(args.last())) {
        bool number = false;
        scale = args.takeLast().toInt(&number);
        if (!number || scale < 1 || scale > 8) {
            std::fprintf(stderr, "SCALE must be a whole number from 1 to 8\n");
            return usage(argv[0]);
        }
    }
    if (args.size() < 2 || !isPng(args.last()))
        return usage(argv[0]);
    const QString output = args.takeLast();

    // One set per remaining argument. The first library that fails to load ends the program before
    // anything is drawn.
    std::vector<SheetSet> sets(args.size());
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (!loadSet(args[i], sets[i]))
            return 1;
    }

    // Each panel is allowed up to 1200 rows. The sheet is cut to the height actually used once
    // every panel is drawn.
    QImage sheet(SheetWidth, 1200 * int(sets.size()), QImage::Format_RGB32);
    sheet.fill(TableColour);
    int top = Margin / 2;
    {
        // The painter is scoped so that painting ends before the sheet is copied.
        QPainter p(&sheet);
        for (const SheetSet &set : sets)
            top = drawSetPanel(p, top, set);
    }
    sheet = sheet.copy(0, 0, SheetWidth, top);
    if (scale > 1)
        sheet = sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!sheet.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
