// Draws Jadeleaf's two tile sets as uncompressed 24-bit BMP files: the faces 1 to 42, the tile
// frame (43), the start-up picture (44) and the sure-bet stripes (45).
//
//   jadeleaf-draw-tiles OUTPUT_DIR      writes OUTPUT_DIR/standard and OUTPUT_DIR/notebook
//
// The game treats pure white specially: it is the transparent colour of the frame and of the
// stripes, and on a face it becomes the tile colour (or stays white on a selected tile). So pure
// white appears only where the tile's surface should show through.

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Renders two full tile sets of numbered BMP images, one per Palette, from the same drawing code.
// Each face is drawn as antialiased vector shapes into a transparent image, then flattenFace
// blends it onto the tile colour and leaves near-empty pixels pure white. The frame and the
// stripes are set pixel by pixel, and the start-up picture puts frame and faces together at double
// size under a gold title. main checks the three fonts, then writeSet writes 01 to 45 for Standard
// and then for Notebook, stopping at the first failure.
constexpr int FaceWidth = 29;
constexpr int FaceHeight = 39;
// 37 = 4-pixel side band + border + light column + 29-pixel face + shade column + border; 47 =
// border + light row + 39-pixel face + shade row + border + 4-pixel bottom band, matching the rows
// and columns drawFrame paints.
constexpr int TileWidth = 37;
constexpr int TileHeight = 47;
// Places the face just inside the frame's top: x 6..34 and y 2..40 are the pixels left after
// drawFrame's border, light and shade lines, so the face covers exactly the flat tile colour.
constexpr QPoint FaceOffset(6, 2);
constexpr int SplashWidth = 480;
constexpr int SplashHeight = 190;

// Carries an opaque alpha so it compares equal to what QImage::pixel returns for a Format_RGB32
// image; paintTile's comparisons depend on that.
constexpr QRgb PureWhite = 0xffffffff;
// The surface colour: it fills the frame's top, flattenFace blends edges onto it, and paintTile
// puts it where a face is pure white.
const QColor TileColour(216, 208, 208);
const QColor DeckColour(51, 102, 51);

const QString SignFont = QStringLiteral("Droid Sans Fallback");
const QString TitleFont = QStringLiteral("Liberation Serif");
const QString SubtitleFont = QStringLiteral("Liberation Sans");

// One bamboo colouring for drawStick: fill is the cane body, dark its outline and middle joint,
// light the highlight stripe down each segment.
struct Stick
{
    QColor fill, light, dark;
};

// Every drawing function reads its colours only from the Palette it is handed, so both sets share
// one set of shapes; directory names the subdirectory writeSet creates for the set.
struct Palette
{
    const char *directory;

    // suits
    QColor ink; // numerals, winds, corner marks
    QColor red, green, blue;
    // drawDot and drawBigCircle draw this rim only when its alpha is above zero, so a fully
    // transparent value turns it off.
    QColor dotRim; // thin dark rim around the dots' rings
    Stick greenStick, blueStick, redStick;
    QColor birdBody, birdWing, birdBreast, birdCrest, beak, eye;

    // honours
    QColor windLetter;
    QColor dragonRed, dragonGreen, dragonFrame;

    // seasons: warm
    QColor seasonMark, blossom, blossomRim, blossomHeart, twig;
    QColor sun, sunRim, sunRay, maple, mapleVein, snowflake, snowflakeHeart;

    // flowers: cool
    QColor flowerMark, plum, plumRim, branch, orchid, orchidLip, chrysanthemum, chrysanthemumRim;
    QColor leaf, leafDark, cane, caneNode;
    // Near-white rather than pure white, used for the badge digits and the orchid's highlight;
    // flattenFace caps opaque channels at 254 in any case, so they do not become the tile colour.
    QColor markDigit;

    // the tile itself
    QColor topBorder, topLight, topShade;
    QColor ivory, ivoryShade;
    QColor jadeLight, jade, jadeShade, jadeDeep;
    QColor stripe, stripeEdge;

    // start-up picture
    QColor plaqueTop, plaqueBottom, gold, goldDark, goldLight, subtitle;
};

// Its dotRim is fully transparent, so the standard dots are drawn without rims; Notebook gives the
// rim alpha 150.
const Palette Standard{
    .directory = "standard",
    .ink = {28, 36, 84},
    .red = {200, 40, 36},
    .green = {30, 130, 70},
    .blue = {40, 80, 170},
    .dotRim = {0, 0, 0, 0},
    .greenStick = {{46, 146, 76}, {140, 204, 140}, {18, 86, 44}},
    .blueStick = {{48, 100, 176}, {140, 172, 226}, {22, 50, 110}},
    .redStick = {{206, 54, 44}, {244, 150, 128}, {128, 24, 20}},
    .birdBody = {40, 140, 80},
    .birdWing = {30, 80, 160},
    .birdBreast = {212, 64, 50},
    .birdCrest = {210, 50, 40},
    .beak = {226, 160, 30},
    .eye = {20, 20, 30},
    .windLetter = {200, 40, 36},
    .dragonRed = {204, 36, 32},
    .dragonGreen = {26, 128, 64},
    .dragonFrame = {40, 84, 176},
    .seasonMark = {206, 70, 30},
    .blossom = {240, 140, 150},
    .blossomRim = {196, 56, 76},
    .blossomHeart = {232, 176, 40},
    .twig = {120, 70, 36},
    .sun = {246, 196, 50},
    .sunRim = {214, 110, 20},
    .sunRay = {230, 120, 30},
    .maple = {220, 80, 30},
    .mapleVein = {150, 40, 20},
    .snowflake = {214, 120, 30},
    .snowflakeHeart = {196, 56, 40},
    .flowerMark = {96, 70, 170},
    .plum = {186, 110, 200},
    .plumRim = {120, 50, 140},
    .branch = {70, 60, 90},
    .orchid = {150, 100, 210},
    .orchidLip = {90, 50, 150},
    .chrysanthemum = {130, 130, 220},
    .chrysanthemumRim = {70, 60, 160},
    .leaf = {60, 150, 100},
    .leafDark = {26, 100, 70},
    .cane = {80, 160, 110},
    .caneNode = {30, 100, 70},
    .markDigit = {250, 250, 246},
    .topBorder = {160, 150, 148},
    .topLight = {230, 224, 222},
    .topShade = {204, 196, 196},
    .ivory = {214, 198, 160},
    .ivoryShade = {196, 178, 140},
    .jadeLight = {60, 156, 110},
    .jade = {40, 128, 88},
    .jadeShade = {30, 106, 72},
    .jadeDeep = {18, 78, 52},
    .stripe = {246, 186, 20},
    .stripeEdge = {196, 120, 0},
    .plaqueTop = {36, 110, 76},
    .plaqueBottom = {18, 66, 44},
    .gold = {232, 196, 96},
    .goldDark = {120, 84, 20},
    .goldLight = {252, 234, 170},
    .subtitle = {226, 236, 220},
};

// Notebook panels wash colours out: the same designs, more saturated and with darker outlines.
const Palette Notebook{
    .directory = "notebook",
    .ink = {8, 14, 60},
    .red = {214, 16, 16},
    .green = {0, 120, 48},
    .blue = {16, 56, 184},
    .dotRim = {20, 20, 40, 150},
    .greenStick = {{16, 140, 52}, {110, 210, 110}, {0, 64, 24}},
    .blueStick = {{20, 80, 200}, {110, 160, 240}, {0, 30, 110}},
    .redStick = {{220, 30, 20}, {250, 130, 100}, {110, 0, 0}},
    .birdBody = {10, 136, 60},
    .birdWing = {10, 60, 176},
    .birdBreast = {226, 40, 24},
    .birdCrest = {224, 24, 16},
    .beak = {240, 150, 0},
    .eye = {0, 0, 10},
    .windLetter = {214, 16, 16},
    .dragonRed = {220, 10, 10},
    .dragonGreen = {0, 120, 40},
    .dragonFrame = {16, 60, 190},
    .seasonMark = {224, 60, 0},
    .blossom = {246, 110, 130},
    .blossomRim = {180, 20, 50},
    .blossomHeart = {244, 170, 0},
    .twig = {100, 50, 16},
    .sun = {252, 190, 0},
    .sunRim = {210, 84, 0},
    .sunRay = {236, 100, 0},
    .maple = {230, 60, 0},
    .mapleVein = {130, 20, 0},
    .snowflake = {226, 104, 0},
    .snowflakeHeart = {200, 30, 20},
    .flowerMark = {80, 40, 180},
    .plum = {190, 80, 210},
    .plumRim = {100, 20, 130},
    .branch = {50, 36, 76},
    .orchid = {140, 70, 224},
    .orchidLip = {70, 20, 150},
    .chrysanthemum = {100, 100, 230},
    .chrysanthemumRim = {40, 30, 160},
    .leaf = {30, 146, 80},
    .leafDark = {0, 86, 50},
    .cane = {50, 160, 90},
    .caneNode = {0, 86, 50},
    .markDigit = {252, 252, 248},
    .topBorder = {130, 118, 116},
    .topLight = {232, 226, 224},
    .topShade = {198, 188, 188},
    .ivory = {214, 192, 140},
    .ivoryShade = {190, 164, 112},
    .jadeLight = {30, 160, 100},
    .jade = {10, 128, 76},
    .jadeShade = {0, 100, 60},
    .jadeDeep = {0, 68, 40},
    .stripe = {255, 176, 0},
    .stripeEdge = {190, 96, 0},
    .plaqueTop = {20, 112, 70},
    .plaqueBottom = {6, 62, 36},
    .gold = {244, 192, 60},
    .goldDark = {110, 70, 0},
    .goldLight = {255, 232, 150},
    .subtitle = {236, 246, 230},
};

// ---------------------------------------------------------------------------------------------
// Small helpers

QPainterPath circlePath(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void fillPath(QPainter &p, const QPainterPath &path, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

void outlinePath(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &rim,
                 qreal rimWidth)
{
    // Round caps and joins keep thin outlines from showing spiky corners at this pixel size.
    p.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void strokeLine(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
}

// Angles are in degrees and, since y grows downwards, turn clockwise: 0 points right, 90 down and
// -90 straight up, which is why the pictures start their petals and arms at -90.
QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// A hand-set 5 x 7 pixel font for the corner marks: antialiased text this small goes blurry.
const std::array<const char *, 7> *pixelGlyph(char c)
{
    // Each row is five characters, '#' for an inked pixel, read top to bottom.
    struct Glyph
    {
        char c;
        std::array<const char *, 7> rows;
    };
    static const Glyph glyphs[] = {
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    };
    // Linear search over the table; a character without a glyph gives nullptr, and drawPixelText
    // then draws nothing.
    for (const Glyph &g : glyphs) {
        if (g.c == c)
            return &g.rows;
    }
    return nullptr;
}

void drawPixelText(QPainter &p, QPoint topLeft, char c, const QColor &colour)
{
    const auto *rows = pixelGlyph(c);
    if (!rows)
        return;
    // Each '#' becomes one 1x1 rectangle on whole-pixel coordinates, so it stays sharp under
    // antialiasing; under drawFace's scale it becomes a scale-by-scale block.
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 5; ++x) {
            if ((*rows)[y][x] == '#')
                p.fillRect(QRectF(topLeft.x() + x, topLeft.y() + y, 1, 1), colour);
        }
    }
}

// A character sign from the CJK font, bold and hinted so that its horizontal strokes stay on
// whole pixels; centred on its inked box rather than on its advance.
void drawSign(QPainter &p, const QString &text, QPointF centre, int pixelSize, const QColor &colour)
{
    QFont font(SignFont);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // The tight box is measured from the baseline origin, so centre minus its centre is the origin
    // that puts the ink's middle on centre; rounding keeps the hinted strokes on whole pixels.
    const QRectF box = QFontMetricsF(font).tightBoundingRect(text);
    const QPointF origin(std::round(centre.x() - box.center().x()),
                         std::round(centre.y() - box.center().y()));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(origin, text);
}

// ---------------------------------------------------------------------------------------------
// Circles

void drawDot(QPainter &p, const Palette &pal, QPointF c, qreal r, const QColor &colour)
{
    // Ring thickness is 30% of the radius but at least 1.3 pixels: r = 8 gives 2.4, r = 4 gives
    // 1.3. The second ellipse becomes a hole because a QPainterPath fills odd-even by default.
    const qreal ring = std::max(1.3, r * 0.3);
    QPainterPath annulus = circlePath(c, r);
    annulus.addEllipse(c, r - ring, r - ring);
    fillPath(p, annulus, colour);
    // The rim sits a quarter pixel inside the edge so the half-pixel pen stays within the dot's
    // outline.
    if (pal.dotRim.alpha() > 0) {
        p.setPen(QPen(pal.dotRim, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r - 0.25, r - 0.25);
    }
    // Of the layouts in drawCircles only the two-dot face (r = 8) reaches this size. There the
    // ring spans 5.6 to 8, the eight petals sit on radius 4.0 with radius 0.9 and the red heart
    // has radius 2.4.
    if (r >= 7) {
        // big dots get a ring of petals round a red heart, as on carved tiles
        const qreal petalRadius = r - ring - 1.6;
        for (int i = 0; i < 8; ++i)
            fillPath(p, circlePath(polar(c, petalRadius, i * 45.0 + 22.5), 0.9), colour);
        fillPath(p, circlePath(c, r * 0.3), pal.red);
    } else {
        // A plain centre dot of 36% of the radius, at least 1.2: r = 4 gives 1.44.
        fillPath(p, circlePath(c, std::max(1.2, r * 0.36)), colour);
    }
}

void drawBigCircle(QPainter &p, const Palette &pal)
{
    // The centre of the 29 x 39 face, so the rings fill its width.
    const QPointF c(14.5, 19.5);
    // outer ring with a scalloped lotus border
    QPainterPath outer = circlePath(c, 13.6);
    outer.addEllipse(c, 12.2, 12.2);
    fillPath(p, outer, pal.blue);
    // Sixteen green scallops, one every 22.5 degrees on radius 10.8 with radius 1.25, reach out to
    // 12.05, just short of the blue ring's inner edge at 12.2.
    for (int i = 0; i < 16; ++i)
        fillPath(p, circlePath(polar(c, 10.8, i * 22.5), 1.25), pal.green);
    // red ring with a bright band inside
    QPainterPath middle = circlePath(c, 8.6);
    middle.addEllipse(c, 6.4, 6.4);
    fillPath(p, middle, pal.red);
    QPainterPath inner = circlePath(c, 5.2);
    inner.addEllipse(c, 4.0, 4.0);
    fillPath(p, inner, pal.green);
    // a small eight-petal flower in the heart
    for (int i = 0; i < 8; ++i)
        fillPath(p, circlePath(polar(c, 2.2, i * 45.0), 0.8), pal.blue);
    fillPath(p, circlePath(c, 1.3), pal.red);
    // The notebook rim is drawn last, after every fill, so nothing covers it.
    if (pal.dotRim.alpha() > 0) {
        p.setPen(QPen(pal.dotRim, 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 13.3, 13.3);
    }
}

void drawCircles(QPainter &p, const Palette &pal, int n)
{
    struct Dot
    {
        qreal x, y;
        char colour; // b, g or r
    };
    // Any colour letter other than 'b' or 'g' is drawn red.
    auto place = [&](std::initializer_list<Dot> dots, qreal r) {
        for (const Dot &d : dots) {
            const QColor &colour = d.colour == 'b'   ? pal.blue
                                   : d.colour == 'g' ? pal.green
                                                     : pal.red;
            drawDot(p, pal, QPointF(d.x, d.y), r, colour);
        }
    };
    // Only 1 to 9 draw anything; any other n leaves the face empty.
    switch (n) {
    case 1:
        drawBigCircle(p, pal);
        break;
    case 2:
        place({{14.5, 10.5, 'g'}, {14.5, 28.5, 'b'}}, 8.0);
        break;
    case 3:
        place({{7.0, 7.5, 'b'}, {14.5, 19.5, 'r'}, {22.0, 31.5, 'g'}}, 5.6);
        break;
    case 4:
        place({{7.5, 11.5, 'b'}, {21.5, 11.5, 'g'}, {7.5, 27.5, 'g'}, {21.5, 27.5, 'b'}}, 6.3);
        break;
    case 5:
        place({{7.0, 7.5, 'b'}, {22.0, 7.5, 'g'}, {7.0, 31.5, 'g'}, {22.0, 31.5, 'b'}}, 5.6);
        place({{14.5, 19.5, 'r'}}, 5.6);
        break;
    case 6:
        place({{8.5, 7.0, 'g'}, {20.5, 7.0, 'g'}}, 5.0);
        place({{8.5, 21.5, 'r'}, {20.5, 21.5, 'r'}, {8.5, 32.0, 'r'}, {20.5, 32.0, 'r'}}, 5.0);
        break;
    case 7:
        place({{5.5, 5.0, 'g'}, {14.5, 9.5, 'g'}, {23.5, 14.0, 'g'}}, 4.0);
        place({{9.0, 23.5, 'r'}, {20.0, 23.5, 'r'}, {9.0, 33.5, 'r'}, {20.0, 33.5, 'r'}}, 4.2);
        break;
    case 8:
        place({{8.5, 5.5, 'b'},
               {20.5, 5.5, 'b'},
               {8.5, 15.0, 'b'},
               {20.5, 15.0, 'b'},
               {8.5, 24.5, 'b'},
               {20.5, 24.5, 'b'},
               {8.5, 34.0, 'b'},
               {20.5, 34.0, 'b'}},
              4.4);
        break;
    case 9:
        place({{5.0, 7.5, 'b'}, {14.5, 7.5, 'b'}, {24.0, 7.5, 'b'}}, 4.1);
        place({{5.0, 19.5, 'r'}, {14.5, 19.5, 'r'}, {24.0, 19.5, 'r'}}, 4.1);
        place({{5.0, 31.5, 'g'}, {14.5, 31.5, 'g'}, {24.0, 31.5, 'g'}}, 4.1);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Bamboo

// One bamboo stick: a dark-rimmed cane with knobbed ends and a joint in the middle.
void drawStick(QPainter &p, QPointF centre, qreal length, qreal degrees, const Stick &s)
{
    // The stick is drawn upright round the origin, then save/rotate/restore turns it without
    // disturbing the caller's transform; 90 degrees lays it flat.
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    const qreal h = length / 2;
    QPainterPath cane;
    // The cane is 4 wide and stops one pixel short of each end, where the 5.2-wide knobs stand out
    // on both sides; the knobs sit at both ends and in the middle.
    cane.addRect(QRectF(-2, -h + 1, 4, length - 2));
    QPainterPath knobs;
    for (qreal y : {-h + 1, 0.0, h - 1})
        knobs.addRoundedRect(QRectF(-2.6, y - 1, 5.2, 2), 0.8, 0.8);
    // United into one outline so the dark pen runs round the whole stick and not across the places
    // where cane and knobs overlap.
    const QPainterPath shape = cane.united(knobs);
    outlinePath(p, shape, s.fill, s.dark, 1.0);
    // light down the left of each segment, so the cane looks round
    const qreal seg = h - 2.5;
    if (seg > 0.5) {
        p.fillRect(QRectF(-1.5, -h + 2.5, 1, seg - 0.5), s.light);
        p.fillRect(QRectF(-1.5, 1.5, 1, seg - 0.5), s.light);
    }
    // The dark joint band across the middle knob is drawn over the highlights.
    p.fillRect(QRectF(-2.5, -0.5, 5, 1), s.dark);
    p.restore();
}

void drawBird(QPainter &p, const Palette &pal)
{
    // a sparrow on a bamboo perch, facing left, its long tail sweeping down to the right
    drawStick(p, QPointF(14.5, 34.5), 24, 90, pal.greenStick);

    // Later shapes cover earlier ones, so the tail goes first and the body overlaps its root; the
    // stroke down it is a feather line in the body colour.
    QPainterPath tail;
    tail.moveTo(16, 22);
    tail.cubicTo(21, 25, 25, 29, 27.5, 36.5);
    tail.lineTo(24.5, 37);
    tail.cubicTo(22, 32, 18, 28, 14, 26);
    tail.closeSubpath();
    outlinePath(p, tail, pal.birdWing, pal.eye, 0.6);
    strokeLine(p, QPointF(17, 24.5), QPointF(25.5, 35.5), pal.birdBody, 0.9);

    QPainterPath body;
    body.moveTo(6, 13);
    body.cubicTo(5, 20, 8, 27, 15, 27);
    body.cubicTo(20, 27, 22, 22, 19, 17);
    body.cubicTo(17, 13, 12, 11, 6, 13);
    outlinePath(p, body, pal.birdBody, pal.eye, 0.6);

    // An open crescent along the front of the body, filled without an outline so it reads as
    // colouring on the body.
    QPainterPath breast;
    breast.moveTo(6.2, 14);
    breast.cubicTo(5.5, 20, 8, 25.5, 13, 26.5);
    breast.cubicTo(10, 22, 9, 18, 9.5, 14);
    breast.closeSubpath();
    fillPath(p, breast, pal.birdBreast);

    QPainterPath wing;
    wing.moveTo(11, 16);
    wing.cubicTo(16, 15, 21, 19, 22, 25);
    wing.cubicTo(18, 25, 13, 23, 11, 16);
    outlinePath(p, wing, pal.birdWing, pal.eye, 0.5);
    strokeLine(p, QPointF(14, 18.5), QPointF(19, 23), pal.birdBody, 0.7);

    // head, crest, beak, eye
    fillPath(p, circlePath(QPointF(8.5, 9.5), 4.2), pal.birdBody);
    // The head is filled and then ringed separately with no brush, so the ring sits over the
    // body's outline where they meet.
    p.setPen(QPen(pal.eye, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8.5, 9.5), 4.2, 4.2);
    for (int i = 0; i < 3; ++i)
        strokeLine(p, QPointF(8.5 + i, 5.8), QPointF(8.5 + 2.5 * i, 2.0 + 0.6 * i), pal.birdCrest,
                   1.1);
    QPainterPath beak;
    beak.moveTo(4.6, 8.4);
    beak.lineTo(0.8, 10.4);
    beak.lineTo(4.8, 11.2);
    beak.closeSubpath();
    outlinePath(p, beak, pal.beak, pal.eye, 0.4);
    // A near-white eye ring with a dark pupil offset slightly forward, towards the beak.
    fillPath(p, circlePath(QPointF(7.6, 8.8), 1.3), QColor(250, 250, 246));
    fillPath(p, circlePath(QPointF(7.4, 8.8), 0.7), pal.eye);

    // legs gripping the perch
    strokeLine(p, QPointF(12.5, 26.5), QPointF(11.5, 32.5), pal.birdCrest, 0.9);
    strokeLine(p, QPointF(16, 26.5), QPointF(16.5, 32.5), pal.birdCrest, 0.9);
}

void drawBamboo(QPainter &p, const Palette &pal, int n)
{
    const Stick &g = pal.greenStick;
    const Stick &b = pal.blueStick;
    const Stick &r = pal.redStick;
    // Positions are stick centres in face pixels; degrees defaults to upright.
    auto stick = [&](qreal x, qreal y, qreal length, const Stick &s, qreal degrees = 0) {
        drawStick(p, QPointF(x, y), length, degrees, s);
    };
    switch (n) {
    case 1:
        drawBird(p, pal);
        break;
    case 2:
        stick(14.5, 10.5, 16, g);
        stick(14.5, 28.5, 16, b);
        break;
    case 3:
        stick(14.5, 10.5, 16, b);
        stick(8.5, 28.5, 16, g);
        stick(20.5, 28.5, 16, g);
        break;
    case 4:
        stick(8.5, 10.5, 16, g);
        stick(20.5, 10.5, 16, b);
        stick(8.5, 28.5, 16, b);
        stick(20.5, 28.5, 16, g);
        break;
    case 5:
        stick(6.5, 10.5, 16, g);
        stick(22.5, 10.5, 16, b);
        stick(14.5, 19.5, 16, r);
        stick(6.5, 28.5, 16, b);
        stick(22.5, 28.5, 16, g);
        break;
    case 6:
        for (qreal x : {5.5, 14.5, 23.5}) {
            stick(x, 10.5, 16, g);
            stick(x, 28.5, 16, b);
        }
        break;
    case 7:
        stick(14.5, 7.0, 11, r);
        for (qreal x : {5.5, 14.5, 23.5}) {
            stick(x, 19.5, 11, g);
            stick(x, 32.0, 11, b);
        }
        break;
    case 8:
        // an M over a W
        stick(4.5, 10.5, 16, g);
        stick(24.5, 10.5, 16, g);
        // Tilted plus and minus 17 degrees, the inner pairs lean together above and apart below,
        // forming the M and the W between the upright outer sticks.
        stick(11.0, 10.5, 16, g, -17);
        stick(18.0, 10.5, 16, g, 17);
        stick(4.5, 28.5, 16, b);
        stick(24.5, 28.5, 16, b);
        stick(11.0, 28.5, 16, b, 17);
        stick(18.0, 28.5, 16, b, -17);
        break;
    case 9:
        for (qreal y : {7.0, 19.5, 32.0}) {
            stick(5.5, y, 11, g);
            stick(14.5, y, 11, r);
            stick(23.5, y, 11, b);
        }
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Characters, winds and dragons

const QString Numerals[9] = {
    QStringLiteral("\u4e00"), QStringLiteral("\u4e8c"), QStringLiteral("\u4e09"),
    QStringLiteral("\u56db"), QStringLiteral("\u4e94"), QStringLiteral("\u516d"),
    QStringLiteral("\u4e03"), QStringLiteral("\u516b"), QStringLiteral("\u4e5d"),
};

void drawCharacter(QPainter &p, const Palette &pal, int n)
{
    // n runs from 1 to 9 and selects Numerals[n - 1]; the ink numeral sits above the larger red
    // sign, and the corner digit is char('0' + n).
    drawSign(p, Numerals[n - 1], QPointF(16, 7.5), 15, pal.ink);
    drawSign(p, QStringLiteral("\u842c"), QPointF(14.5, 28), 21, pal.red);
    drawPixelText(p, QPoint(1, 1), char('0' + n), pal.red);
}

void drawWind(QPainter &p, const Palette &pal, int n)
{
    // Indexed from 0: drawFace passes face - 28, so faces 28 to 31 take entries 0 to 3 of both
    // tables in the same order.
    static const QString signs[4] = {QStringLiteral("\u6771"), QStringLiteral("\u5357"),
                                     QStringLiteral("\u897f"), QStringLiteral("\u5317")};
    static const char letters[4] = {'E', 'S', 'W', 'N'};
    drawSign(p, signs[n], QPointF(14.5, 22.5), 25, pal.ink);
    drawPixelText(p, QPoint(1, 1), letters[n], pal.windLetter);
}

void drawRedDragon(QPainter &p, const Palette &pal)
{
    drawSign(p, QStringLiteral("\u4e2d"), QPointF(14.5, 19.5), 30, pal.dragonRed);
}

void drawGreenDragon(QPainter &p, const Palette &pal)
{
    drawSign(p, QStringLiteral("\u767c"), QPointF(14.5, 19.5), 28, pal.dragonGreen);
}

void drawWhiteDragon(QPainter &p, const Palette &pal)
{
    // the traditional blank tile: a blue double frame, studded at the inner corners
    p.setBrush(Qt::NoBrush);
    // The 2-pixel outer frame and the 1-pixel inner one use square caps and miter joins so their
    // corners stay square.
    p.setPen(QPen(pal.dragonFrame, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(3, 3, 23, 33));
    p.setPen(QPen(pal.dragonFrame, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(6.5, 6.5, 16, 26));
    for (QPointF corner :
         {QPointF(6.5, 6.5), QPointF(22.5, 6.5), QPointF(6.5, 32.5), QPointF(22.5, 32.5)})
        p.fillRect(QRectF(corner.x() - 1.5, corner.y() - 1.5, 3, 3), pal.dragonFrame);
}

// ---------------------------------------------------------------------------------------------
// Seasons and flowers

// The number in a small badge at the top left; its colour tells seasons from flowers.
void drawBonusNumber(QPainter &p, const Palette &pal, int n, const QColor &mark)
{
    // A 9 x 11 badge with the 5 x 7 digit at (2, 2) leaves two pixels of badge on every side.
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawRoundedRect(QRectF(0, 0, 9, 11), 2, 2);
    drawPixelText(p, QPoint(2, 2), char('0' + n), pal.markDigit);
}

// The pictures are drawn for a box centred at (14.5, 25); this fits them, a little larger, into
// the room below and beside the number.
void enlargePicture(QPainter &p)
{
    // Scales by 1.15 about (14.5, 25) and moves that point up to (14.5, 23): a picture edge at y
    // 38 lands at 37.95 and one at y 14 at 10.35, just below the badge's bottom at 11; x 3 to 27
    // becomes about 1.3 to 28.9.
    p.translate(14.5, 23);
    p.scale(1.15, 1.15);
    p.translate(-14.5, -25);
}

void drawBlossom(QPainter &p, const Palette &pal)
{
    // The main twig runs from the bottom left to the tip bud; the short stroke is the side shoot
    // carrying the second bud.
    QPainterPath twig;
    twig.moveTo(3, 38);
    twig.cubicTo(8, 32, 13, 28, 24, 15);
    p.setPen(QPen(pal.twig, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(twig);
    strokeLine(p, QPointF(9, 31.5), QPointF(5, 24), pal.twig, 1.1);
    // a bud on the side shoot and one at the tip
    outlinePath(p, circlePath(QPointF(5, 23), 1.8), pal.blossom, pal.blossomRim, 0.6);
    outlinePath(p, circlePath(QPointF(24.5, 14.5), 2.0), pal.blossom, pal.blossomRim, 0.6);
    const QPointF c(15, 25);
    QPainterPath petals;
    // The five petal circles are united into one path so the rim is traced only round the outside,
    // not where petals overlap; the lines between petals are drawn afterwards.
    for (int i = 0; i < 5; ++i)
        petals = petals.united(circlePath(polar(c, 3.9, -90 + i * 72.0), 3.5));
    outlinePath(p, petals, pal.blossom, pal.blossomRim, 0.8);
    for (int i = 0; i < 5; ++i)
        strokeLine(p, c, polar(c, 3.0, -90 + 36 + i * 72.0), pal.blossomRim, 0.6);
    fillPath(p, circlePath(c, 1.7), pal.blossomHeart);
}

void drawSun(QPainter &p, const Palette &pal)
{
    const QPointF c(14.5, 25);
    // Sixteen rays, one every 22.5 degrees, each a triangle from a 16-degree base on radius 6.5;
    // even rays reach 11.8 in the ray colour, odd rays 9.5 in the sun colour.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * 22.5;
        const qreal reach = i % 2 ? 9.5 : 11.8;
        QPainterPath ray;
        ray.moveTo(polar(c, 6.5, a - 8));
        ray.lineTo(polar(c, reach, a));
        ray.lineTo(polar(c, 6.5, a + 8));
        ray.closeSubpath();
        fillPath(p, ray, i % 2 ? pal.sun : pal.sunRay);
    }
    // The disc of radius 6.6 covers the ray bases at 6.5, so only the points show.
    outlinePath(p, circlePath(c, 6.6), pal.sun, pal.sunRim, 1.1);
    p.setPen(QPen(pal.sunRim, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 4.0, 4.0);
}

void drawMapleLeaf(QPainter &p, const Palette &pal)
{
    // five pointed lobes, the top one longest, with small teeth between the tips
    const QPointF c(14.5, 25.5);
    // Angle and radius pairs traced clockwise from straight up; the long radii are the five lobe
    // tips (-90, -30, 38, 142, 210) and the short ones the notches and teeth between them. The
    // last entry, 270, is the first point again.
    const std::array<std::pair<qreal, qreal>, 21> outline = {{
        {-90, 11.5}, {-78, 6.0}, {-66, 7.5},  {-52, 4.0}, {-30, 11.0}, {-14, 6.5}, {-2, 7.2},
        {12, 4.0},   {38, 8.5},  {50, 4.5},   {90, 2.0},  {130, 4.5},  {142, 8.5}, {168, 4.0},
        {182, 7.2},  {194, 6.5}, {210, 11.0}, {232, 4.0}, {246, 7.5},  {258, 6.0}, {270, 11.5},
    }};
    QPainterPath leaf;
    leaf.moveTo(polar(c, outline[0].second, outline[0].first));
    for (const auto &[a, r] : outline)
        leaf.lineTo(polar(c, r, a));
    leaf.closeSubpath();
    outlinePath(p, leaf, pal.maple, pal.mapleVein, 0.7);
    // Veins go to the five lobe tips, the one to the top lobe longer, and the stem runs straight
    // down from the centre.
    for (qreal a : {-90.0, -30.0, 210.0, 38.0, 142.0})
        strokeLine(p, c, polar(c, a == -90.0 ? 9.0 : 7.0, a), pal.mapleVein, 0.6);
    strokeLine(p, c, QPointF(14.5, 37.5), pal.mapleVein, 1.1);
}

void drawSnowflake(QPainter &p, const Palette &pal)
{
    const QPointF c(14.5, 25);
    // Six arms, one every 60 degrees from straight up; at two thirds of each arm a fork throws two
    // 4-pixel branches out at 50 degrees either side.
    for (int i = 0; i < 6; ++i) {
        const qreal a = -90 + i * 60.0;
        strokeLine(p, c, polar(c, 11, a), pal.snowflake, 1.6);
        const QPointF fork = polar(c, 6.0, a);
        strokeLine(p, fork, polar(fork, 4.0, a - 50), pal.snowflake, 1.1);
        strokeLine(p, fork, polar(fork, 4.0, a + 50), pal.snowflake, 1.1);
    }
    QPainterPath heart;
    // Hexagon corners on radius 2.8 turned 30 degrees off the arms, so its flat sides face up and
    // down and the arms leave from its corners.
    for (int i = 0; i < 6; ++i) {
        const QPointF corner = polar(c, 2.8, -90 + 30 + i * 60.0);
        if (i == 0)
            heart.moveTo(corner);
        else
            heart.lineTo(corner);
    }
    heart.closeSubpath();
    outlinePath(p, heart, pal.snowflakeHeart, pal.snowflakeHeart, 0.6);
}

void drawSeason(QPainter &p, const Palette &pal, int n)
{
    // The picture is enlarged inside save/restore, and the badge is drawn afterwards at its normal
    // size, on top of anything that reaches its corner.
    p.save();
    enlargePicture(p);
    switch (n) {
    case 1:
        drawBlossom(p, pal);
        break;
    case 2:
        drawSun(p, pal);
        break;
    case 3:
        drawMapleLeaf(p, pal);
        break;
    case 4:
        drawSnowflake(p, pal);
        break;
    }
    p.restore();
    drawBonusNumber(p, pal, n, pal.seasonMark);
}

void drawSmallBlossom(QPainter &p, const Palette &pal, QPointF c, qreal r)
{
    // Five petals of radius 0.5 r on a circle of 0.55 r, so neighbouring petals overlap; each is
    // outlined on its own, and the heart in the rim colour covers their middles.
    for (int i = 0; i < 5; ++i)
        outlinePath(p, circlePath(polar(c, r * 0.55, -90 + i * 72.0), r * 0.5), pal.plum,
                    pal.plumRim, 0.5);
    fillPath(p, circlePath(c, r * 0.3), pal.plumRim);
}

void drawPlum(QPainter &p, const Palette &pal)
{
    QPainterPath branch;
    branch.moveTo(2, 37);
    branch.lineTo(9, 30);
    branch.lineTo(8, 23);
    branch.lineTo(16, 16);
    branch.lineTo(25, 14);
    p.setPen(QPen(pal.branch, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(branch);
    strokeLine(p, QPointF(9, 30), QPointF(20, 31), pal.branch, 1.2);
    drawSmallBlossom(p, pal, QPointF(8.5, 22.5), 4.6);
    drawSmallBlossom(p, pal, QPointF(20.5, 30.5), 4.6);
    drawSmallBlossom(p, pal, QPointF(20, 15.5), 3.8);
    outlinePath(p, circlePath(QPointF(25.5, 14), 1.5), pal.plum, pal.plumRim, 0.5);
}

void drawOrchid(QPainter &p, const Palette &pal)
{
    // long arching leaves from a clump at the bottom
    auto leaf = [&](QPointF tip, QPointF bend) {
        QPainterPath path;
        path.moveTo(13, 38);
        path.quadTo(bend, tip);
        path.quadTo(bend + QPointF(1.8, 1.2), QPointF(16, 38));
        path.closeSubpath();
        outlinePath(p, path, pal.leaf, pal.leafDark, 0.6);
    };
    leaf(QPointF(2, 20), QPointF(4, 32));
    leaf(QPointF(27, 24), QPointF(23, 30));
    leaf(QPointF(22, 14), QPointF(14, 24));
    // the flower: three sepals, two petals and a dark lip
    const QPointF c(11.5, 21);
    // The three longer sepals point up and down-left and down-right; the two shorter petals drawn
    // after them point up-left and up-right, over the sepals.
    for (qreal a : {-90.0, 150.0, 30.0}) {
        QPainterPath petal;
        petal.moveTo(c);
        petal.quadTo(polar(c, 6, a - 28), polar(c, 7.5, a));
        petal.quadTo(polar(c, 6, a + 28), c);
        outlinePath(p, petal, pal.orchid, pal.orchidLip, 0.5);
    }
    for (qreal a : {-150.0, -30.0}) {
        QPainterPath petal;
        petal.moveTo(c);
        petal.quadTo(polar(c, 4.5, a - 30), polar(c, 5.5, a));
        petal.quadTo(polar(c, 4.5, a + 30), c);
        outlinePath(p, petal, pal.orchid, pal.orchidLip, 0.5);
    }
    // The lip sits just below the flower's centre, with a small near-white highlight above it.
    outlinePath(p, circlePath(c + QPointF(0, 2.2), 2.0), pal.orchidLip, pal.orchidLip, 0.4);
    fillPath(p, circlePath(c + QPointF(0, 0.2), 0.8), pal.markDigit);
}

void drawChrysanthemum(QPainter &p, const Palette &pal)
{
    // Two leaves from the stem's foot, each a curve out to its tip and back to a point four pixels
    // higher on the stem.
    for (const auto &[tip, bend] :
         {std::pair{QPointF(4, 31), QPointF(8, 36)}, std::pair{QPointF(25, 33), QPointF(20, 37)}}) {
        QPainterPath leaf;
        leaf.moveTo(14.5, 37);
        leaf.quadTo(bend, tip);
        leaf.quadTo(bend + QPointF(0, -4), QPointF(14.5, 33));
        leaf.closeSubpath();
        outlinePath(p, leaf, pal.leaf, pal.leafDark, 0.6);
    }
    strokeLine(p, QPointF(14.5, 38), QPointF(14.5, 30), pal.leafDark, 1.2);
    const QPointF c(14.5, 22);
    // Two rings of sixteen petals; the inner ring is shorter, turned half a step (11.25 degrees)
    // and drawn second, in the orchid colour, over the outer ring.
    for (int ring = 0; ring < 2; ++ring) {
        const qreal reach = ring == 0 ? 9.5 : 6.5;
        const qreal offset = ring == 0 ? 0 : 11.25;
        for (int i = 0; i < 16; ++i) {
            const qreal a = offset + i * 22.5;
            QPainterPath petal;
            petal.moveTo(polar(c, 1.5, a - 20));
            petal.quadTo(polar(c, reach * 0.7, a - 9), polar(c, reach, a));
            petal.quadTo(polar(c, reach * 0.7, a + 9), polar(c, 1.5, a + 20));
            petal.closeSubpath();
            outlinePath(p, petal, ring == 0 ? pal.chrysanthemum : pal.orchid, pal.chrysanthemumRim,
                        0.45);
        }
    }
    fillPath(p, circlePath(c, 2.2), pal.chrysanthemumRim);
}

void drawBambooSprig(QPainter &p, const Palette &pal)
{
    // two canes with nodes, and leaves fanning out from the nodes
    auto cane = [&](qreal x, qreal top) {
        QPainterPath body;
        body.addRoundedRect(QRectF(x - 2, top, 4, 39 - top), 1, 1);
        outlinePath(p, body, pal.cane, pal.caneNode, 0.8);
        for (qreal y = top + 6; y < 37; y += 7)
            p.fillRect(QRectF(x - 2.5, y, 5, 1.2), pal.caneNode);
    };
    auto leaf = [&](QPointF base, qreal degrees, qreal length) {
        QPainterPath path;
        path.moveTo(base);
        path.quadTo(polar(base, length * 0.45, degrees - 20), polar(base, length, degrees));
        path.quadTo(polar(base, length * 0.45, degrees + 20), base);
        outlinePath(p, path, pal.leaf, pal.leafDark, 0.6);
    };
    cane(9.5, 15);
    cane(19.5, 19);
    leaf(QPointF(9.5, 21.5), -165, 9.5);
    leaf(QPointF(9.5, 21.5), -130, 8.5);
    leaf(QPointF(9.5, 28.5), 160, 8.5);
    leaf(QPointF(19.5, 25.5), -15, 9.5);
    leaf(QPointF(19.5, 25.5), -50, 8.5);
    leaf(QPointF(19.5, 32.5), 20, 8.5);
    // The two last leaves sprout from the cane tops.
    leaf(QPointF(9.5, 15.5), -70, 7);
    leaf(QPointF(19.5, 19.5), -105, 7);
}

void drawFlower(QPainter &p, const Palette &pal, int n)
{
    p.save();
    enlargePicture(p);
    switch (n) {
    case 1:
        drawPlum(p, pal);
        break;
    case 2:
        drawOrchid(p, pal);
        break;
    case 3:
        drawChrysanthemum(p, pal);
        break;
    case 4:
        drawBambooSprig(p, pal);
        break;
    }
    p.restore();
    drawBonusNumber(p, pal, n, pal.flowerMark);
}

// ---------------------------------------------------------------------------------------------
// Pictures

// Antialiased edges are blended onto the tile colour, the way a face is normally seen; the
// faintest edge pixels are left pure white so that they take the tile colour too.
QImage flattenFace(const QImage &ink)
{
    // The input is premultiplied, so adding (255 - a)/255 of the tile colour to each channel
    // composites the ink over the tile; opaque pixels come out as the ink, and alpha 128 with red
    // 100 gives 100 + 127 * 216 / 255 = 207.
    QImage face(ink.size(), QImage::Format_RGB32);
    const int tr = TileColour.red(), tg = TileColour.green(), tb = TileColour.blue();
    for (int y = 0; y < ink.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(face.scanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Pixels below alpha 40 are dropped as pure white so the game replaces them with the
            // tile colour (or white when selected) instead of a fixed blend.
            if (a < 40) {
                out[x] = PureWhite;
                continue;
            }
            const int r = qRed(in[x]) + (255 - a) * tr / 255;
            const int g = qGreen(in[x]) + (255 - a) * tg / 255;
            const int b = qBlue(in[x]) + (255 - a) * tb / 255;
            // Capping at 254 keeps any pixel that is drawn from becoming pure white and turning
            // transparent in the game.
            out[x] = qRgb(std::min(r, 254), std::min(g, 254), std::min(b, 254));
        }
    }
    return face;
}

QImage drawFace(const Palette &pal, int face, int scale = 1)
{
    // Draws in face pixel coordinates through the painter's scale, so the same shapes give the 29
    // x 39 face or, at scale 2, the 58 x 78 one used in the start-up picture.
    QImage ink(FaceWidth * scale, FaceHeight * scale, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter p(&ink);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Faces 1-9 are circles, 10-18 bamboo, 19-27 characters, 28-31 winds, 32-34 the three dragons,
    // 35-38 seasons and 39-42 flowers; each group is handed its own 1-based index, except the
    // winds, which are 0-based.
    if (face <= 9)
        drawCircles(p, pal, face);
    else if (face <= 18)
        drawBamboo(p, pal, face - 9);
    else if (face <= 27)
        drawCharacter(p, pal, face - 18);
    else if (face <= 31)
        drawWind(p, pal, face - 28);
    else if (face == 32)
        drawRedDragon(p, pal);
    else if (face == 33)
        drawGreenDragon(p, pal);
    else if (face == 34)
        drawWhiteDragon(p, pal);
    else if (face <= 38)
        drawSeason(p, pal, face - 34);
    else
        drawFlower(p, pal, face - 38);
    p.end();
    return flattenFace(ink);
}

// The tile seen slightly from the lower left: its top, and its thickness as a band on the left
// and at the bottom, an ivory layer over a jade base.
QImage drawFrame(const Palette &pal)
{
    // Starts pure white, so the corners that are never set stay transparent in the game.
    QImage frame(TileWidth, TileHeight, QImage::Format_RGB32);
    frame.fill(PureWhite);
    // Indexed by depth - 1, from the top's edge outwards: the two inner pixels of each band are
    // ivory, the outer two jade; the bottom band darkens to its deepest shade on its last row.
    const QColor leftSide[4] = {pal.ivory, pal.ivory, pal.jade, pal.jade};
    const QColor bottomSide[4] = {pal.ivoryShade, pal.ivoryShade, pal.jadeShade, pal.jadeDeep};
    for (int y = 0; y < TileHeight; ++y) {
        for (int x = 0; x < TileWidth; ++x) {
            // The top occupies x 4..36 and y 0..42. Depth is how many pixels a point lies outside
            // it: x 0..3 give left 4..1 and y 43..46 give below 1..4.
            const int left = 4 - x;   // how far out of the top to the left
            const int below = y - 42; // how far out of the top downwards
            const int depth = std::max({left, below, 0});
            if (depth == 0) {
                // The top gets a one-pixel border, a light line inside its top and left edges and
                // a shade inside its right and bottom edges; the face covers what lies between.
                const bool border = x == 4 || x == 36 || y == 0 || y == 42;
                const bool light = x == 5 || y == 1;
                const bool shade = x == 35 || y == 41;
                frame.setPixelColor(x, y,
                                    border  ? pal.topBorder
                                    : light ? pal.topLight
                                    : shade ? pal.topShade
                                            : TileColour);
                continue;
            }
            // the corners beyond the 45-degree edges stay transparent
            if (x + y < 4 || x + y > 78)
                continue;
            // Where left and below are equal the bottom band wins; (2, 45) has left 2, below 3,
            // depth 3 and so takes bottomSide[2], the jade shade.
            const QColor &c = left > below ? leftSide[depth - 1] : bottomSide[depth - 1];
            frame.setPixelColor(x, y, c);
        }
    }
    return frame;
}

QImage drawStripes(const Palette &pal)
{
    QImage stripes(FaceWidth, FaceHeight, QImage::Format_RGB32);
    stripes.fill(PureWhite);
    for (int y = 0; y < FaceHeight; ++y) {
        for (int x = 0; x < FaceWidth; ++x) {
            // Diagonals with x + y the same share a phase: phase 0 is stripe, 1 its edge, and 2 to
            // 4 stay pure white, so each five-pixel period has a two-pixel band running down to
            // the left.
            const int phase = (x + y) % 5;
            if (phase == 0)
                stripes.setPixelColor(x, y, pal.stripe);
            else if (phase == 1)
                stripes.setPixelColor(x, y, pal.stripeEdge);
        }
    }
    return stripes;
}

// A tile as the game shows it, for the start-up picture: frame, then the face on the tile colour.
void paintTile(QPainter &p, const Palette &pal, QPointF at, int face, int scale)
{
    const QImage frame = drawFrame(pal);
    // The frame is copied into an ARGB image with its pure white pixels left transparent, so the
    // deck shows through the corners when the tile is drawn.
    QImage tile(TileWidth, TileHeight, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    for (int y = 0; y < TileHeight; ++y) {
        for (int x = 0; x < TileWidth; ++x) {
            if (frame.pixel(x, y) != PureWhite)
                tile.setPixel(x, y, frame.pixel(x, y));
        }
    }
    // QImage::scaled defaults to the fast transformation, so each frame pixel becomes a sharp
    // scale-by-scale block rather than a blurred one.
    tile = tile.scaled(TileWidth * scale, TileHeight * scale);
    QImage faceImage = drawFace(pal, face, scale);
    for (int y = 0; y < faceImage.height(); ++y) {
        for (int x = 0; x < faceImage.width(); ++x) {
            const QRgb c = faceImage.pixel(x, y);
            // The face is drawn at full resolution at the scaled offset, and its pure white pixels
            // take the tile colour, as the game does for an unselected tile.
            tile.setPixel(FaceOffset.x() * scale + x, FaceOffset.y() * scale + y,
                          c == PureWhite ? TileColour.rgb() : c);
        }
    }
    p.drawImage(at, tile);
}

// A jade leaf lying along the x axis from `stem`, with a gold midrib.
void drawLeaf(QPainter &p, const Palette &pal, QPointF stem, qreal length, qreal degrees)
{
    p.save();
    p.translate(stem);
    p.rotate(degrees);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // Two mirrored cubic curves from the stem to the tip give a pointed leaf about 0.6 of its
    // length wide, widest nearer the stem.
    leaf.cubicTo(length * 0.25, -length * 0.34, length * 0.7, -length * 0.3, length, 0);
    leaf.cubicTo(length * 0.7, length * 0.3, length * 0.25, length * 0.34, 0, 0);
    // The gradient runs across the leaf in its rotated frame, lighter on the upper half and shaded
    // on the lower.
    QLinearGradient shade(0, -length * 0.3, 0, length * 0.3);
    shade.setColorAt(0, pal.jadeLight.lighter(135));
    shade.setColorAt(1, pal.jadeShade);
    p.setPen(QPen(pal.goldDark, 1.0));
    p.setBrush(shade);
    p.drawPath(leaf);
    p.setPen(QPen(pal.gold, 0.9, Qt::SolidLine, Qt::RoundCap));
    // The midrib starts slightly behind the stem, showing as a short stalk, and stops before the
    // tip; two pairs of side veins branch forward from it at 30% and 55% of the length.
    p.drawLine(QPointF(-length * 0.12, 0), QPointF(length * 0.85, 0));
    for (qreal t : {0.3, 0.55}) {
        p.drawLine(QPointF(length * t, 0), QPointF(length * (t + 0.14), -length * 0.15));
        p.drawLine(QPointF(length * t, 0), QPointF(length * (t + 0.14), length * 0.15));
    }
    p.restore();
}

QImage drawSplash(const Palette &pal)
{
    QImage splash(SplashWidth, SplashHeight, QImage::Format_RGB32);
    splash.fill(DeckColour);
    QPainter p(&splash);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Inset 3.5 so the 2-pixel gold pen lies fully inside the image with the deck colour round it;
    // the inner line is a further 5 pixels in.
    const QRectF plaque(3.5, 3.5, SplashWidth - 7, SplashHeight - 7);
    QLinearGradient fill(0, 0, 0, SplashHeight);
    fill.setColorAt(0, pal.plaqueTop);
    fill.setColorAt(1, pal.plaqueBottom);
    p.setPen(QPen(pal.gold, 2));
    p.setBrush(fill);
    p.drawRoundedRect(plaque, 14, 14);
    p.setPen(QPen(pal.goldDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plaque.adjusted(5, 5, -5, -5), 10, 10);

    // three tiles side by side, drawn right to left as the table draws them
    constexpr int scale = 2;
    // 33 frame pixels per step, shorter than the 37-pixel tile width, so neighbouring tiles
    // overlap by 8 scaled pixels, the width of a tile's left band.
    constexpr int step = 33 * scale;
    // (190 - 94) / 2 = 48, so the first tile stands at (26, 48), vertically centred.
    const QPointF firstTile(26, (SplashHeight - TileHeight * scale) / 2);
    const int faces[3] = {10, 1, 32};
    // Each tile is painted after the one to its right, so its right edge covers the left band of
    // its neighbour; the faces are one bamboo, one circle and the red dragon.
    for (int i = 2; i >= 0; --i)
        paintTile(p, pal, firstTile + QPointF(i * step, 0), faces[i], scale);

    // the name in gold with a soft shadow, centred over the subtitle
    const qreal textLeft = firstTile.x() + 2 * step + TileWidth * scale + 14;
    const qreal textWidth = SplashWidth - 18 - textLeft;
    const qreal centreX = textLeft + textWidth / 2;
    QFont title(TitleFont);
    title.setPixelSize(60);
    title.setBold(true);
    title.setItalic(true);
    QPainterPath name;
    // The name is built as a path at the origin so its bounding box can be measured, then moved to
    // the centre column with its baseline at y 96.
    name.addText(0, 0, title, QStringLiteral("Jadeleaf"));
    const QRectF nameBox = name.boundingRect();
    constexpr qreal baseline = 96;
    name.translate(std::round(centreX - nameBox.center().x()), baseline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    // The shadow is the same path offset by (2.5, 3) in translucent black, drawn first so the gold
    // lies over it.
    p.drawPath(name.translated(2.5, 3));
    // The gradient spans the text's own height in picture coordinates: light at the top, gold a
    // little past the middle, darker at the bottom.
    QLinearGradient gold(0, baseline + nameBox.top(), 0, baseline + nameBox.bottom());
    gold.setColorAt(0, pal.goldLight);
    gold.setColorAt(0.55, pal.gold);
    gold.setColorAt(1, pal.gold.darker(140));
    p.setPen(QPen(pal.goldDark, 1.2));
    p.setBrush(gold);
    p.drawPath(name);

    QFont subtitle(SubtitleFont);
    subtitle.setPixelSize(16);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(subtitle);
    p.setPen(pal.subtitle);
    // Centred in a 22-pixel box from y 110, on the same column as the name.
    p.drawText(QRectF(textLeft, 110, textWidth, 22), Qt::AlignCenter,
               QStringLiteral("MahJong Solitaire"));

    // a rule with a leaf at its middle
    p.setPen(QPen(pal.gold, 1));
    // Both rule halves lie on y 146.5 so a one-pixel pen falls on a single pixel row; each stops
    // 20 pixels from the centre, leaving room for the leaf.
    p.drawLine(QPointF(centreX - 84, 146.5), QPointF(centreX - 20, 146.5));
    p.drawLine(QPointF(centreX + 20, 146.5), QPointF(centreX + 84, 146.5));
    // The 32-pixel leaf runs from 16 left of the centre to 16 right of it, four pixels clear of
    // each rule half.
    drawLeaf(p, pal, QPointF(centreX - 16, 146.5), 32, 0);
    p.end();
    return splash;
}

// Returns false when the save fails, so writeSet can report the path.
bool writeBmp(const QImage &image, const QString &path)
{
    // Format_RGB888 makes Qt write a plain 24-bit BMP without a colour table or alpha
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

bool writeSet(const Palette &pal, const QDir &out)
{
    // Creates the set's subdirectory under out, with any missing parents, before writing anything
    // into it.
    const QString dirName = QString::fromLatin1(pal.directory);
    if (!out.mkpath(dirName)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(dirName)));
        return false;
    }
    const QDir dir(out.filePath(dirName));
    auto write = [&](int number, const QImage &image) {
        // Numbers are zero-padded to two digits: face 1 is 01.bmp and the stripes are 45.bmp.
        const QString path =
            dir.filePath(QStringLiteral("%1.bmp").arg(number, 2, 10, QLatin1Char('0')));
        if (writeBmp(image, path))
            return true;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    };
    // Faces 1 to 42 are drawn at scale 1 and written in order; the first failed write ends the
    // set.
    for (int face = 1; face <= 42; ++face) {
        if (!write(face, drawFace(pal, face)))
            return false;
    }
    // The && chain stops at the first failed write, leaving later images unwritten.
    return write(43, drawFrame(pal)) && write(44, drawSplash(pal)) && write(45, drawStripes(pal));
}

} // namespace

// The platform variable is set before QGuiApplication is built, since it is read there, and the
// application exists before fonts are queried or anything is drawn. Exits with 2 on wrong
// arguments, 1 on a missing font or a failed write, 0 once both sets are written.
int main(int argc, char *argv[])
{
    // drawing needs no screen; let it run on a build machine without one
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // without these the signs would silently come out as empty boxes
    QStringList installed = QFontDatabase::families();
    // Families can be listed as "Name [Foundry]"; keeping the part before " [" lets the plain
    // names match.
    for (QString &family : installed)
        family = family.section(QStringLiteral(" ["), 0, 0); // drop the foundry
    // All three fonts are checked before anything is drawn, so no set is written with a missing
    // font.
    for (const QString &family : {SignFont, TitleFont, SubtitleFont}) {
        if (!installed.contains(family)) {
            std::fprintf(stderr, "font \"%s\" is not installed\n", qPrintable(family));
            return 1;
        }
    }
    // argv[1] is decoded with the local 8-bit encoding to match how the shell passed it.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The standard set is written first; if it fails, the notebook set is not attempted.
    for (const Palette *pal : {&Standard, &Notebook}) {
        if (!writeSet(*pal, out))
            return 1;
    }
    return 0;
}
