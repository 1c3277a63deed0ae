// Puts a tile set on a contact sheet, composed the way the game composes it, to judge the
// pictures as a player sees them.
//
//   jadeleaf-tile-sheet DIR OUTPUT.png [SCALE]
//
// DIR holds 01.bmp to 45.bmp of one set, or one set each in its subdirectories "standard" and
// "notebook". SCALE (default 1) enlarges the sheet pixel by pixel.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

namespace {

constexpr int TileWidth = 37;
constexpr int TileHeight = 47;
constexpr int StepX = 33;
constexpr int StepY = 43;
constexpr int LayerShift = 4;
constexpr QPoint FaceOffset(6, 2);
constexpr QRgb PureWhite = 0xffffffff;
const QColor TileColour(216, 208, 208);
const QColor DeckColour(51, 102, 51);
const QColor SheetColour(0, 153, 0);
const QColor LabelColour(255, 255, 255);

struct TileSet
{
    QString name;
    std::vector<QImage> pictures; // index = resource number; 0 unused
};

bool loadSet(const QString &dir, const QString &name, TileSet &set)
{
    set.name = name;
    set.pictures.assign(46, QImage());
    for (int n = 1; n <= 45; ++n) {
        const QString path =
            QDir(dir).filePath(QStringLiteral("%1.bmp").arg(n, 2, 10, QLatin1Char('0')));
        if (!set.pictures[n].load(path, "BMP")) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return false;
        }
        set.pictures[n] = set.pictures[n].convertToFormat(QImage::Format_RGB32);
    }
    return true;
}

// Copies src onto dst at `at`, leaving out pure white, as a transparent draw does.
void drawTransparent(QImage &dst, QPoint at, const QImage &src)
{
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QPoint d = at + QPoint(x, y);
            if (src.pixel(x, y) != PureWhite && dst.rect().contains(d))
                dst.setPixel(d, src.pixel(x, y));
        }
    }
}

void drawOpaque(QImage &dst, QPoint at, const QImage &src, QRgb whiteBecomes = PureWhite)
{
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QPoint d = at + QPoint(x, y);
            const QRgb c = src.pixel(x, y);
            if (dst.rect().contains(d))
                dst.setPixel(d, c == PureWhite ? whiteBecomes : c);
        }
    }
}

// The ready-made image of a face: frame, then the face with its white turned to tile colour;
// white left over is transparent.
QImage normalTile(const TileSet &set, int face)
{
    QImage tile(TileWidth, TileHeight, QImage::Format_RGB32);
    tile.fill(PureWhite);
    drawTransparent(tile, QPoint(0, 0), set.pictures[43]);
    drawOpaque(tile, FaceOffset, set.pictures[face], TileColour.rgb());
    return tile;
}

QImage diagonalTile(const TileSet &set)
{
    QImage tile(TileWidth, TileHeight, QImage::Format_RGB32);
    tile.fill(PureWhite);
    drawTransparent(tile, QPoint(0, 0), set.pictures[43]);
    drawOpaque(tile, FaceOffset, set.pictures[45]);
    return tile;
}

enum class State { Normal, Selected, SureBet };

void drawTile(QImage &deck, QPoint at, const TileSet &set, int face, State state)
{
    switch (state) {
    case State::Normal:
        drawTransparent(deck, at, normalTile(set, face));
        break;
    case State::Selected:
        drawTransparent(deck, at, set.pictures[43]);
        drawOpaque(deck, at + FaceOffset, set.pictures[face]);
        break;
    case State::SureBet:
        drawTransparent(deck, at, diagonalTile(set));
        break;
    }
}

void label(QImage &sheet, QPoint at, const QString &text)
{
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(LabelColour);
    p.drawText(at, text);
}

constexpr int Margin = 16;
constexpr int GridColumns = 9;
constexpr int GridRows = 5;
constexpr int GridWidth = (GridColumns - 1) * StepX + TileWidth;
constexpr int GridHeight = (GridRows - 1) * StepY + TileHeight;
constexpr int DeckPad = 10;

// Rows of the grid: the three suits, then winds and dragons, then seasons and flowers.
int gridFace(int column, int row)
{
    if (row < 3)
        return row * 9 + column + 1;
    if (row == 3)
        return column < 7 ? 28 + column : 0;
    return column < 8 ? 35 + column : 0;
}

int drawSetPanel(QImage &sheet, int top, const TileSet &set)
{
    label(sheet, QPoint(Margin, top + 12), set.name);
    top += 20;
    QPainter p(&sheet);

    // the faces as on the table, drawn right to left and top to bottom like the game
    const QRect gridDeck(Margin, top, GridWidth + 2 * DeckPad, GridHeight + 2 * DeckPad);
    p.fillRect(gridDeck, DeckColour);
    p.end();
    for (int column = GridColumns - 1; column >= 0; --column) {
        for (int row = 0; row < GridRows; ++row) {
            if (const int face = gridFace(column, row))
                drawTile(sheet,
                         gridDeck.topLeft() +
                             QPoint(DeckPad + column * StepX, DeckPad + row * StepY),
                         set, face, State::Normal);
        }
    }

    // the three states side by side, and the stripes over an empty deck
    const int stateLeft = gridDeck.right() + 1 + Margin;
    const int faces[] = {1, 14, 21, 28, 32, 34, 36, 41};
    const QRect states(stateLeft, top, 8 * (TileWidth + 6) + 2 * DeckPad - 6,
                       3 * (TileHeight + 8) + 2 * DeckPad - 8);
    p.begin(&sheet);
    p.fillRect(states, DeckColour);
    p.end();
    for (int i = 0; i < 8; ++i) {
        const QPoint at = states.topLeft() + QPoint(DeckPad + i * (TileWidth + 6), DeckPad);
        drawTile(sheet, at, set, faces[i], State::Normal);
        drawTile(sheet, at + QPoint(0, TileHeight + 8), set, faces[i], State::Selected);
        const QPoint sure = at + QPoint(0, 2 * (TileHeight + 8));
        if (i % 2 == 0)
            drawTile(sheet, sure, set, faces[i], State::Normal);
        drawTile(sheet, sure, set, faces[i], State::SureBet);
    }

    // a small pile: two layers and a top tile, to see the edges stack
    const QRect pile(stateLeft, states.bottom() + 1 + Margin, 4 * StepX + 4 + 2 * DeckPad + 8,
                     2 * StepY + 4 + 2 * DeckPad + 8);
    p.begin(&sheet);
    p.fillRect(pile, DeckColour);
    p.end();
    const QPoint pileOrigin = pile.topLeft() + QPoint(DeckPad, DeckPad + 8);
    const int pileFaces[3][8] = {{5, 13, 24, 33, 29, 18, 3, 39}, {27, 12, 37, 7}, {31}};
    for (int column = 3; column >= 0; --column) {
        for (int row = 0; row < 2; ++row)
            drawTile(sheet, pileOrigin + QPoint(column * StepX, row * StepY), set,
                     pileFaces[0][column * 2 + row], State::Normal);
    }
    for (int column = 2; column >= 1; --column) {
        for (int row = 0; row < 2; ++row)
            drawTile(sheet,
                     pileOrigin + QPoint(column * StepX + LayerShift, row * StepY - LayerShift),
                     set, pileFaces[1][(column - 1) * 2 + row], State::Normal);
    }
    drawTile(sheet,
             pileOrigin + QPoint(StepX + StepX / 2 + 2 * LayerShift, StepY / 2 - 2 * LayerShift),
             set, pileFaces[2][0], State::Normal);

    // the frame and the stripes on their own
    const QPoint loose(pile.right() + 1 + Margin, pile.top());
    p.begin(&sheet);
    p.fillRect(QRect(loose, QSize(2 * TileWidth + 3 * DeckPad, TileHeight + 2 * DeckPad)),
               DeckColour);
    p.end();
    drawTransparent(sheet, loose + QPoint(DeckPad, DeckPad), set.pictures[43]);
    drawTransparent(sheet, loose + QPoint(2 * DeckPad + TileWidth, DeckPad) + FaceOffset,
                    set.pictures[45]);

    // the start-up picture centred on a deck-sized area
    const int splashTop = std::max(gridDeck.bottom(), pile.bottom()) + 1 + Margin;
    const QImage &splash = set.pictures[44];
    const QRect splashDeck(Margin, splashTop, 531, splash.height() + 40);
    p.begin(&sheet);
    p.fillRect(splashDeck, DeckColour);
    p.drawImage(splashDeck.topLeft() + QPoint((531 - splash.width()) / 2, 20), splash);
    p.end();
    return splashDeck.bottom() + 1 + Margin;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s DIR OUTPUT.png [SCALE]\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int scale = argc == 4 ? std::max(1, std::atoi(argv[3])) : 1;

    std::vector<TileSet> sets;
    if (QFile::exists(QDir(dir).filePath(QStringLiteral("01.bmp")))) {
        sets.emplace_back();
        if (!loadSet(dir, QDir(dir).dirName(), sets.back()))
            return 1;
    } else {
        for (const QString &name : {QStringLiteral("standard"), QStringLiteral("notebook")}) {
            sets.emplace_back();
            if (!loadSet(QDir(dir).filePath(name), name, sets.back()))
                return 1;
        }
    }

    const int width =
        Margin + GridWidth + 2 * DeckPad + Margin + 8 * (TileWidth + 6) + 2 * DeckPad - 6 + Margin;
    QImage sheet(width, 1200 * int(sets.size()), QImage::Format_RGB32);
    sheet.fill(SheetColour);
    int top = Margin / 2;
    for (const TileSet &set : sets)
        top = drawSetPanel(sheet, top, set);
    sheet = sheet.copy(0, 0, width, top);
    if (scale > 1)
        sheet = sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
