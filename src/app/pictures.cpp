#include "pictures.h"

#include "display/look.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace jadeleaf::pictures {

namespace {

// Jade, the program's colour, from the lit side of a leaf to the back of a tile.
constexpr QColor jadePale{150, 222, 182};
constexpr QColor jadeLight{64, 184, 124};
constexpr QColor jade{0, 140, 88};
constexpr QColor jadeDark{0, 96, 62};
constexpr QColor jadeDeep{0, 62, 42};

// Tile faces and their edges.
constexpr QColor ivoryBright{255, 252, 240};
constexpr QColor ivory{245, 236, 210};
constexpr QColor ivoryShade{214, 198, 160};
constexpr QColor tileOutline{58, 50, 38};

constexpr QColor cinnabar{204, 42, 30};
constexpr QColor cinnabarDark{140, 24, 18};
constexpr QColor gold{226, 176, 60};
constexpr QColor inkBlue{22, 62, 170};
constexpr QColor slate{52, 62, 70};
constexpr QColor badgeEdge{112, 112, 112};

QPixmap newPixmap(int width, int height, QColor fill = Qt::transparent)
{
    QPixmap pixmap(width, height);
    pixmap.fill(fill);
    return pixmap;
}

void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
}

// Small pictures keep their text crisp with full hinting.
QFont pictureFont(const QString &family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont font = jadeleaf::pixelFont(family, pixelSize, bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QPointF unit(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : v;
}

// ---------------------------------------------------------------------------------------------
// Tiles

// How a tile is drawn at one size. Its thickness shows at the right and bottom, the ivory
// front layer first and the jade back layer behind it.
struct TileLook
{
    qreal radius = 2;
    qreal depth = 2;
    qreal outline = 1;
    bool highlight = false;
};

// The silhouette of a tile: its face, the same face pushed back by the depth, and the band
// that joins them along the 45-degree tangents of the rounded corners.
QPainterPath tileBody(const QRectF &face, qreal radius, qreal depth)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(face, radius, radius);
    if (depth <= 0)
        return path;
    const QPointF push(depth, depth);
    path.addRoundedRect(face.translated(push), radius, radius);
    const qreal inset = radius * (1 - std::numbers::sqrt2 / 2);
    const QPointF topRight(face.right() - inset, face.top() + inset);
    const QPointF bottomLeft(face.left() + inset, face.bottom() - inset);
    QPainterPath band;
    band.moveTo(topRight);
    band.lineTo(topRight + push);
    band.lineTo(bottomLeft + push);
    band.lineTo(bottomLeft);
    band.closeSubpath();
    return path.united(band);
}

void drawTile(QPainter &painter, const QRectF &face, const TileLook &look)
{
    const qreal r = look.radius;
    if (look.outline > 0) {
        const qreal o = look.outline;
        painter.fillPath(tileBody(face.adjusted(-o, -o, o, o), r + o, look.depth), tileOutline);
    }
    QLinearGradient back(face.topRight(), face.bottomRight() + QPointF(look.depth, look.depth));
    back.setColorAt(0, jade);
    back.setColorAt(1, jadeDeep);
    painter.fillPath(tileBody(face, r, look.depth), back);
    painter.fillPath(tileBody(face, r, look.depth * 0.45), ivoryShade);

    QPainterPath facePath;
    facePath.addRoundedRect(face, r, r);
    QLinearGradient glow(face.topLeft(), face.bottomRight());
    glow.setColorAt(0, ivoryBright);
    glow.setColorAt(1, ivory);
    painter.fillPath(facePath, glow);
    if (look.highlight) {
        painter.save();
        painter.setClipPath(facePath);
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(0.75, 0.75, 0.75, 0.75), r, r);
        painter.restore();
    }
}

// A face ornament: a red ring with a jade centre, as on a tile of the circles.
void drawRing(QPainter &painter, QPointF centre, qreal radius)
{
    painter.setPen(QPen(cinnabar, radius * 0.34));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.82, radius * 0.82);
    painter.setPen(Qt::NoPen);
    painter.setBrush(jade);
    painter.drawEllipse(centre, radius * 0.32, radius * 0.32);
}

// A face ornament: upright jade stalks, as on a tile of the bamboos.
void drawStalks(QPainter &painter, const QRectF &area, int count)
{
    const qreal pitch = area.width() / count;
    const qreal width = pitch * 0.5;
    constexpr qreal node = 1.5; // the pale gap between two joints
    const qreal joint = (area.height() - node) / 2;
    for (int i = 0; i < count; ++i) {
        const qreal left = area.left() + pitch * (i + 0.25);
        QLinearGradient shade(left, 0, left + width, 0);
        shade.setColorAt(0, jadeLight);
        shade.setColorAt(1, jadeDark);
        painter.setBrush(shade);
        for (int j = 0; j < 2; ++j) {
            const QRectF piece(left, area.top() + j * (joint + node), width, joint);
            painter.drawRoundedRect(piece, width * 0.35, width * 0.35);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Leaves

// A pointed leaf from the end of its stalk to its tip; bend curves it sideways, as a share of
// its length.
struct Leaf
{
    QPointF base;
    QPointF tip;
    qreal halfWidth = 3;
    qreal bend = 0;

    QPointF axis() const { return tip - base; }
    qreal length() const { return std::hypot(axis().x(), axis().y()); }
    QPointF normal() const { return unit(QPointF(-axis().y(), axis().x())); }
    // A point `along` the leaf (0 at the base, 1 at the tip) and `across` it.
    QPointF at(qreal along, qreal across) const
    {
        const qreal sway = bend * length() * 4 * along * (1 - along);
        return base + axis() * along + normal() * (across + sway);
    }
};

QPainterPath leafSide(const Leaf &leaf, qreal side)
{
    // A cubic reaches three quarters of its control points' offset.
    const qreal reach = leaf.halfWidth * 4 / 3 * side;
    QPainterPath path(leaf.base);
    path.cubicTo(leaf.at(0.2, reach), leaf.at(0.7, reach * 0.9), leaf.tip);
    return path;
}

QPainterPath midrib(const Leaf &leaf)
{
    QPainterPath path(leaf.base);
    path.cubicTo(leaf.at(0.33, 0), leaf.at(0.67, 0), leaf.tip);
    return path;
}

void drawLeaf(QPainter &painter, const Leaf &leaf, bool veins)
{
    const qreal length = leaf.length();
    // Stalk
    painter.setPen(QPen(jadeDeep, std::max(1.0, length * 0.06), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(leaf.base, leaf.base - unit(leaf.axis()) * length * 0.14);
    painter.setPen(Qt::NoPen);

    QPainterPath outline = leafSide(leaf, 1);
    outline.connectPath(leafSide(leaf, -1).toReversed());
    QPainterPath litHalf = leafSide(leaf, 1);
    litHalf.connectPath(midrib(leaf).toReversed());

    painter.fillPath(outline, jadeDark);
    QLinearGradient light(leaf.base, leaf.tip);
    light.setColorAt(0, jade);
    light.setColorAt(1, jadeLight);
    painter.fillPath(litHalf, light);

    painter.setBrush(Qt::NoBrush);
    if (veins) {
        painter.setPen(QPen(QColor(jadePale.red(), jadePale.green(), jadePale.blue(), 150),
                            std::max(0.6, length * 0.018), Qt::SolidLine, Qt::RoundCap));
        for (qreal along : {0.28, 0.46, 0.64}) {
            for (qreal side : {1.0, -1.0}) {
                QPainterPath vein(leaf.at(along, 0));
                vein.quadTo(leaf.at(along + 0.08, side * leaf.halfWidth * 0.45),
                            leaf.at(along + 0.16, side * leaf.halfWidth * 0.8));
                painter.drawPath(vein);
            }
        }
    }
    painter.setPen(QPen(jadePale, std::max(0.7, length * 0.03), Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(midrib(leaf));
    painter.setPen(Qt::NoPen);
}

// ---------------------------------------------------------------------------------------------
// The program icon

// One icon size: a tile at the back showing a ring, and a tile in front carrying the jade
// leaf. The smallest size has room for the front tile only.
struct IconLayout
{
    int size;
    QRectF backFace; // empty: no back tile
    QRectF frontFace;
    TileLook look;
    Leaf leaf;
    bool veins;
};

constexpr std::array<IconLayout, 5> iconLayouts{{
    {16, {}, {2, 1, 10, 12}, {2, 2, 1, false}, {{4.5, 11}, {10.5, 3}, 2.4, 0.0}, false},
    {24, {10, 1, 11, 13}, {2, 7, 13, 14}, {2, 2, 1, false}, {{5, 19}, {13, 9}, 3.2, 0.0}, false},
    {32, {14, 1, 14, 18}, {3, 9, 17, 19}, {3, 3, 1, false}, {{7, 25}, {18, 11}, 4.2, 0.0}, false},
    {48, {21, 2, 21, 27}, {4, 14, 26, 29}, {4, 4, 1, true}, {{10, 38}, {27, 17}, 6.2, 0.0}, true},
    {64, {28, 2, 28, 36}, {5, 18, 35, 40}, {5, 5, 1, true}, {{13, 51}, {36, 22}, 8.2, 0.0}, true},
}};

void drawIcon(QPainter &painter, const IconLayout &layout)
{
    if (!layout.backFace.isEmpty()) {
        drawTile(painter, layout.backFace, layout.look);
        const QRectF upper(layout.backFace.left(), layout.backFace.top(), layout.backFace.width(),
                           layout.backFace.height() * 0.5);
        drawRing(painter, upper.center() + QPointF(layout.backFace.width() * 0.12, 0),
                 layout.backFace.width() * 0.28);
    }
    drawTile(painter, layout.frontFace, layout.look);
    drawLeaf(painter, layout.leaf, layout.veins);
}

} // namespace

void paintProgramIcon(QPainter &painter, int size)
{
    const IconLayout *layout = &iconLayouts.front();
    for (const IconLayout &candidate : iconLayouts) {
        if (candidate.size <= size)
            layout = &candidate;
    }
    painter.save();
    prepare(painter);
    painter.scale(qreal(size) / layout->size, qreal(size) / layout->size);
    drawIcon(painter, *layout);
    painter.restore();
}

QIcon programIcon()
{
    QIcon icon;
    for (const IconLayout &layout : iconLayouts) {
        QPixmap pixmap = newPixmap(layout.size, layout.size);
        QPainter painter(&pixmap);
        paintProgramIcon(painter, layout.size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace {

constexpr QColor panelLight{250, 252, 248};
constexpr QColor panelEdge{208, 222, 212};
constexpr QColor panelBorder{168, 186, 174};
constexpr QColor shadowTint{0, 40, 20};

// A soft shadow on the ground, darkest under its centre.
void drawGroundShadow(QPainter &painter, QPointF centre, qreal halfWidth, qreal halfHeight)
{
    painter.save();
    painter.translate(centre);
    painter.scale(1, halfHeight / halfWidth);
    QRadialGradient shade(QPointF(0, 0), halfWidth);
    shade.setColorAt(0, QColor(shadowTint.red(), shadowTint.green(), shadowTint.blue(), 70));
    shade.setColorAt(1, QColor(shadowTint.red(), shadowTint.green(), shadowTint.blue(), 0));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), halfWidth, halfWidth);
    painter.restore();
}

} // namespace

// The icon motif grown for the about box: three tiles in a fan (a ring, bamboo stalks, and in
// front a sprig of two jade leaves) on a softly lit jade-grey panel.
QPixmap aboutPicture()
{
    constexpr int width = 116;
    constexpr int height = 110;
    QPixmap pixmap = newPixmap(width, height);
    QPainter painter(&pixmap);
    prepare(painter);

    QRadialGradient panel(QPointF(width * 0.45, height * 0.4), width * 0.8);
    panel.setColorAt(0, panelLight);
    panel.setColorAt(1, panelEdge);
    painter.fillRect(pixmap.rect(), panel);
    painter.setPen(panelBorder);
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    painter.setPen(Qt::NoPen);
    drawGroundShadow(painter, {62, 100}, 48, 10);

    const TileLook look{5, 6, 1, true};
    const QRectF backFace(62, 6, 36, 46);
    const QRectF middleFace(40, 20, 36, 46);
    const QRectF frontFace(14, 42, 40, 50);
    drawTile(painter, backFace, look);
    // Off centre, where the middle tile leaves it in view
    drawRing(painter, backFace.topLeft() + QPointF(22, 16), 10);
    drawTile(painter, middleFace, look);
    drawStalks(painter, middleFace.adjusted(6, 6, -6, -20), 3);
    drawTile(painter, frontFace, look);
    const QPointF sprig = frontFace.topLeft() + QPointF(14, 42);
    drawLeaf(painter, {sprig, sprig + QPointF(19, -31), 8.5, 0.03}, true);
    drawLeaf(painter, {sprig, sprig + QPointF(-8, -21), 5, -0.05}, true);
    return pixmap;
}

// The quick-information title: the icon motif, then the program name in jade and the window's
// title in slate, over a jade rule that fades out to the right.
QPixmap quickInfoTitle()
{
    constexpr int width = 328;
    constexpr int height = 29;
    QPixmap pixmap = newPixmap(width, height, Qt::white);
    QPainter painter(&pixmap);
    prepare(painter);

    const IconLayout &motif = iconLayouts[1];
    const QPoint motifAt(2, (height - motif.size) / 2);
    painter.save();
    painter.translate(motifAt);
    drawIcon(painter, motif);
    painter.restore();

    const int textLeft = motifAt.x() + motif.size + 6;
    const int baseline = 19;
    const int ruleY = 26;
    int x = textLeft;
    const QFont nameFont = pictureFont("Liberation Serif", 20, true, true);
    painter.setFont(nameFont);
    painter.setPen(jadeDark);
    painter.drawText(x, baseline, "Jadeleaf");
    x += QFontMetrics(nameFont).horizontalAdvance("Jadeleaf ");

    const QFont titleFont = pictureFont("Liberation Serif", 20);
    painter.setFont(titleFont);
    painter.setPen(slate);
    painter.drawText(x, baseline, QString::fromUtf8("\u2013 Quick Information"));

    QLinearGradient rule(textLeft, 0, width, 0);
    rule.setColorAt(0, jade);
    rule.setColorAt(1, QColor(jade.red(), jade.green(), jade.blue(), 0));
    painter.fillRect(QRect(textLeft, ruleY, width - textLeft, 1), rule);
    return pixmap;
}

namespace {

// ---------------------------------------------------------------------------------------------
// The garden

constexpr QColor skyHigh{150, 192, 226};
constexpr QColor skyLow{240, 236, 218};
constexpr QColor hillFar{168, 196, 200};
constexpr QColor hillNear{118, 164, 146};
constexpr QColor waterLight{150, 196, 214};
constexpr QColor waterDeep{64, 122, 160};
constexpr QColor foliageDark{46, 100, 52};
constexpr QColor foliage{82, 140, 64};
constexpr QColor foliageLight{140, 186, 92};
constexpr QColor bark{92, 70, 52};
constexpr QColor stoneLight{196, 192, 180};
constexpr QColor stone{150, 146, 136};
constexpr QColor stoneDark{96, 92, 86};
constexpr QColor lampGlow{255, 214, 120};
constexpr QColor blossom{236, 120, 150};
constexpr QColor arcStone{240, 228, 200};

constexpr int gardenWidth = 116;
constexpr int gardenHeight = 110;
constexpr qreal horizon = 60;
constexpr qreal waterLine = 86; // where the bridge stands in the pond
constexpr QPointF bridgeCentre{64, waterLine};
constexpr qreal bridgeHalfSpan = 36;
constexpr qreal bridgeRise = 25;
constexpr qreal archRadius = 16;

// A row of soft hills as a closed shape from its crests down to the bottom of the picture.
QPainterPath hills(std::initializer_list<QPointF> crests)
{
    QPainterPath path(QPointF(0, gardenHeight));
    QPointF previous(0, crests.begin()->y());
    path.lineTo(previous);
    for (const QPointF &crest : crests) {
        const qreal mid = (previous.x() + crest.x()) / 2;
        path.cubicTo(QPointF(mid, previous.y()), QPointF(mid, crest.y()), crest);
        previous = crest;
    }
    path.lineTo(gardenWidth, previous.y());
    path.lineTo(gardenWidth, gardenHeight);
    path.closeSubpath();
    return path;
}

// A bush as a cluster of round clumps, each lit from the upper left.
void drawBush(QPainter &painter, std::initializer_list<QPointF> clumps, qreal radius)
{
    painter.setBrush(foliageDark);
    for (const QPointF &c : clumps)
        painter.drawEllipse(c, radius, radius * 0.85);
    painter.setBrush(foliage);
    for (const QPointF &c : clumps)
        painter.drawEllipse(c + QPointF(-radius * 0.2, -radius * 0.25), radius * 0.7,
                            radius * 0.55);
    painter.setBrush(foliageLight);
    for (const QPointF &c : clumps)
        painter.drawEllipse(c + QPointF(-radius * 0.35, -radius * 0.45), radius * 0.35,
                            radius * 0.25);
}

// The top of the bridge's deck, from its left foot over the crown to its right foot.
QPainterPath deckCurve(qreal lift)
{
    const QPointF left = bridgeCentre + QPointF(-bridgeHalfSpan, -lift);
    const QPointF crown = bridgeCentre + QPointF(0, -bridgeRise - lift);
    const QPointF right = bridgeCentre + QPointF(bridgeHalfSpan, -lift);
    QPainterPath path(left);
    path.cubicTo(left + QPointF(10, -17), crown - QPointF(14, 0), crown);
    path.cubicTo(crown + QPointF(14, 0), right + QPointF(-10, -17), right);
    return path;
}

// The bridge's body: everything between the deck and the water, less the round arch.
QPainterPath bridgeBody()
{
    QPainterPath body = deckCurve(0);
    body.closeSubpath();
    QPainterPath arch;
    arch.addEllipse(bridgeCentre, archRadius, archRadius);
    return body.subtracted(arch);
}

void drawBridge(QPainter &painter)
{
    const QPainterPath body = bridgeBody();
    QLinearGradient red(0, waterLine - bridgeRise, 0, waterLine);
    red.setColorAt(0, cinnabar);
    red.setColorAt(1, cinnabarDark);
    painter.fillPath(body, red);

    // The stone ring of the arch
    painter.save();
    painter.setClipPath(body);
    painter.setPen(QPen(arcStone, 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(bridgeCentre, archRadius + 1, archRadius + 1);
    painter.restore();

    // Deck edge and railing: posts along the deck carrying a rail that follows it.
    const QPainterPath deck = deckCurve(0);
    const QPainterPath rail = deckCurve(5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(cinnabarDark, 1.6));
    painter.drawPath(deck);
    painter.setPen(QPen(cinnabar, 1.1));
    constexpr int posts = 11;
    for (int i = 0; i < posts; ++i) {
        const qreal t = 0.04 + 0.92 * i / (posts - 1);
        const QPointF foot = deck.pointAtPercent(t);
        painter.drawLine(foot, foot - QPointF(0, 5.5));
    }
    painter.setPen(QPen(cinnabar, 1.4));
    painter.drawPath(rail);
    painter.setPen(Qt::NoPen);
}

// The bridge upside down in the water, paler, broken by ripples.
void drawReflection(QPainter &painter)
{
    painter.save();
    painter.setClipRect(QRectF(0, waterLine, gardenWidth, gardenHeight - waterLine));
    painter.translate(0, 2 * waterLine);
    painter.scale(1, -1);
    painter.setOpacity(0.45);
    painter.fillPath(bridgeBody(), cinnabar);
    painter.restore();

    painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
    const std::array<QLineF, 7> ripples{{{40, 90, 58, 90},
                                         {70, 93, 92, 93},
                                         {30, 97, 46, 97},
                                         {56, 100, 76, 100},
                                         {84, 104, 98, 104},
                                         {38, 106, 54, 106},
                                         {62, 108, 80, 108}}};
    for (const QLineF &line : ripples)
        painter.drawLine(line);
    painter.setPen(Qt::NoPen);
}

// A weeping willow on the left bank: a leaning trunk, two arching boughs, and strands of
// leaves hanging from them.
void drawWillow(QPainter &painter)
{
    QPainterPath trunk(QPointF(3, gardenHeight));
    trunk.cubicTo(QPointF(9, 92), QPointF(5, 60), QPointF(15, 32));
    trunk.lineTo(QPointF(18, 33));
    trunk.cubicTo(QPointF(11, 62), QPointF(17, 92), QPointF(14, gardenHeight));
    trunk.closeSubpath();
    QLinearGradient barkShade(0, 0, 18, 0);
    barkShade.setColorAt(0, bark);
    barkShade.setColorAt(1, bark.lighter(135));
    painter.fillPath(trunk, barkShade);

    QPainterPath rightBough(QPointF(16, 34));
    rightBough.quadTo(QPointF(26, 10), QPointF(44, 16));
    QPainterPath leftBough(QPointF(12, 44));
    leftBough.quadTo(QPointF(6, 14), QPointF(-4, 18));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(bark, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(rightBough);
    painter.drawPath(leftBough);

    const std::array<QColor, 3> shades{foliageDark, foliage, foliageLight};
    constexpr int strandsPerBough = 16;
    std::size_t shade = 0;
    for (const QPainterPath *bough : {&leftBough, &rightBough}) {
        for (int i = 1; i <= strandsPerBough; ++i) {
            const qreal t = qreal(i) / (strandsPerBough + 1);
            const QPointF top = bough->pointAtPercent(t);
            const qreal length = 18 + (i * 11) % 23 + t * 6;
            const qreal sway = 1 + (i % 3);
            QPainterPath strand(top);
            strand.quadTo(top + QPointF(sway, length * 0.5), top + QPointF(sway * 1.5, length));
            painter.setPen(QPen(shades[shade++ % shades.size()], 1.4, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(strand);
        }
    }
    painter.setPen(Qt::NoPen);
}

// A stone lantern with a lit window, standing on the right bank.
void drawStoneLantern(QPainter &painter, QPointF foot)
{
    const qreal x = foot.x();
    const qreal y = foot.y();
    painter.setBrush(stoneDark);
    painter.drawRect(QRectF(x - 5, y - 3, 10, 3));
    painter.setBrush(stone);
    painter.drawRect(QRectF(x - 2, y - 12, 4, 9));
    painter.drawRect(QRectF(x - 5, y - 14, 10, 2));
    painter.setBrush(stoneLight);
    painter.drawRect(QRectF(x - 4, y - 21, 8, 7));
    painter.setBrush(lampGlow);
    painter.drawRect(QRectF(x - 2, y - 19.5, 4, 4));
    QPainterPath roof(QPointF(x - 8, y - 21));
    roof.quadTo(QPointF(x - 3, y - 23), QPointF(x, y - 27));
    roof.quadTo(QPointF(x + 3, y - 23), QPointF(x + 8, y - 21));
    roof.closeSubpath();
    painter.fillPath(roof, stoneDark);
    painter.setBrush(stone);
    painter.drawEllipse(QPointF(x, y - 28), 1.6, 1.6);
}

// A grassy bank with a rim of stones where it meets the water; `edge` runs from the top of the
// bank at the picture's side to where it leaves the picture at the bottom.
void drawBank(QPainter &painter, std::initializer_list<QPointF> edge, qreal side)
{
    QPainterPath bank(QPointF(side, gardenHeight));
    for (const QPointF &point : edge)
        bank.lineTo(point);
    bank.closeSubpath();
    QLinearGradient grass(0, waterLine - 8, 0, gardenHeight);
    grass.setColorAt(0, foliageLight);
    grass.setColorAt(0.4, foliage);
    grass.setColorAt(1, foliageDark);
    painter.fillPath(bank, grass);

    // Stones of two sizes along the waterline, each lit on top
    const QPointF *points = edge.begin();
    int count = 0;
    for (std::size_t i = 1; i + 1 < edge.size(); ++i) {
        const QPointF from = points[i];
        const QPointF to = points[i + 1];
        for (qreal t = 0.1; t < 1; t += 0.45) {
            const QPointF centre = from + (to - from) * t;
            const qreal size = (count++ % 2 == 0) ? 3.6 : 2.6;
            painter.setBrush(stoneDark);
            painter.drawEllipse(centre, size, size * 0.7);
            painter.setBrush(stone);
            painter.drawEllipse(centre + QPointF(-0.3, -0.5), size * 0.85, size * 0.5);
            painter.setBrush(stoneLight);
            painter.drawEllipse(centre + QPointF(-0.8, -1), size * 0.45, size * 0.25);
        }
    }
}

void drawCloud(QPainter &painter, QPointF centre, qreal size)
{
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(centre, size * 1.6, size * 0.55);
    painter.drawEllipse(centre + QPointF(-size * 0.5, -size * 0.35), size * 0.7, size * 0.5);
    painter.drawEllipse(centre + QPointF(size * 0.4, -size * 0.45), size * 0.8, size * 0.6);
}

} // namespace

// The results dialog's garden: a red moon bridge over a pond, its arch closing into a circle
// with its reflection, a willow on the left bank and a stone lantern on the right.
QPixmap resultsPicture()
{
    QPixmap pixmap = newPixmap(gardenWidth, gardenHeight);
    QPainter painter(&pixmap);
    prepare(painter);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, skyHigh);
    sky.setColorAt(1, skyLow);
    painter.fillRect(pixmap.rect(), sky);
    drawCloud(painter, {74, 14}, 7);
    drawCloud(painter, {104, 24}, 5);
    painter.fillPath(hills({{10, 40}, {40, 31}, {70, 43}, {98, 29}, {116, 36}}), hillFar);
    painter.fillPath(hills({{0, 53}, {30, 47}, {60, 55}, {92, 45}, {116, 51}}), hillNear);

    QLinearGradient water(0, horizon, 0, gardenHeight);
    water.setColorAt(0, waterLight);
    water.setColorAt(1, waterDeep);
    painter.fillRect(QRectF(0, horizon, gardenWidth, gardenHeight - horizon), water);
    // The far shore, with a line of trees
    painter.setBrush(foliageDark);
    painter.drawRect(QRectF(0, horizon - 1.5, gardenWidth, 2.5));
    for (qreal x = 30; x < gardenWidth; x += 7)
        painter.drawEllipse(QPointF(x, horizon - 2.5), 3.5, 2.5);

    drawReflection(painter);
    drawBridge(painter);

    drawBank(painter, {{0, 82}, {30, 85}, {38, 92}, {26, 104}, {16, gardenHeight}}, 0);
    drawBank(painter, {{gardenWidth, 80}, {98, 84}, {88, 90}, {98, 102}, {104, gardenHeight}},
             gardenWidth);
    drawBush(painter, {{24, 84}, {31, 86}}, 4.5);
    drawBush(painter, {{93, 84}, {99, 82}}, 4.5);
    painter.setBrush(blossom);
    for (const QPointF &flower : {QPointF(91, 81), QPointF(98, 79), QPointF(23, 81)})
        painter.drawEllipse(flower, 1.1, 1.1);
    drawStoneLantern(painter, {108, 94});

    // Lily pads with a flower
    painter.setBrush(foliage);
    painter.drawEllipse(QPointF(70, 103), 4, 1.5);
    painter.drawEllipse(QPointF(78, 107), 3, 1.2);
    painter.setBrush(blossom);
    painter.drawEllipse(QPointF(70, 102), 1.3, 1.3);

    drawWillow(painter);
    return pixmap;
}

namespace {

// ---------------------------------------------------------------------------------------------
// The pagoda

constexpr QColor roofLight{40, 150, 110};
constexpr QColor roofDark{0, 74, 52};
constexpr QColor wallLit{216, 60, 40};
constexpr QColor wallShade{150, 30, 22};
constexpr QColor openingDark{50, 24, 20};
constexpr QColor balcony{246, 236, 214};

constexpr qreal pagodaAxis = 47;

// One roof with eaves that curl up at their tips.
QPainterPath roofPath(qreal ridgeY, qreal eaveY, qreal ridgeHalf, qreal eaveHalf, qreal lift)
{
    const qreal cx = pagodaAxis;
    QPainterPath path(QPointF(cx - ridgeHalf, ridgeY));
    path.lineTo(cx + ridgeHalf, ridgeY);
    path.quadTo(QPointF(cx + ridgeHalf + (eaveHalf - ridgeHalf) * 0.35, eaveY - lift * 0.4),
                QPointF(cx + eaveHalf, eaveY - lift));
    path.quadTo(QPointF(cx + eaveHalf * 0.86, eaveY), QPointF(cx + eaveHalf * 0.7, eaveY));
    path.lineTo(cx - eaveHalf * 0.7, eaveY);
    path.quadTo(QPointF(cx - eaveHalf * 0.86, eaveY), QPointF(cx - eaveHalf, eaveY - lift));
    path.quadTo(QPointF(cx - ridgeHalf - (eaveHalf - ridgeHalf) * 0.35, eaveY - lift * 0.4),
                QPointF(cx - ridgeHalf, ridgeY));
    path.closeSubpath();
    return path;
}

void drawRoof(QPainter &painter, qreal ridgeY, qreal eaveY, qreal ridgeHalf, qreal eaveHalf)
{
    const qreal lift = (eaveY - ridgeY) * 0.55;
    const QPainterPath roof = roofPath(ridgeY, eaveY, ridgeHalf, eaveHalf, lift);
    QLinearGradient shade(0, ridgeY, 0, eaveY);
    shade.setColorAt(0, roofLight);
    shade.setColorAt(1, roofDark);
    painter.fillPath(roof, shade);

    // Rows of roof tiles fanning out from the ridge
    painter.save();
    painter.setClipPath(roof);
    painter.setPen(QPen(QColor(roofDark.red(), roofDark.green(), roofDark.blue(), 90), 1));
    constexpr int ribs = 5;
    for (int i = -ribs; i <= ribs; ++i) {
        const qreal share = qreal(i) / ribs;
        painter.drawLine(QPointF(pagodaAxis + ridgeHalf * share, ridgeY),
                         QPointF(pagodaAxis + eaveHalf * 0.8 * share, eaveY));
    }
    painter.setPen(QPen(jadePale, 1));
    painter.drawLine(QPointF(pagodaAxis - ridgeHalf, ridgeY + 0.5),
                     QPointF(pagodaAxis + ridgeHalf, ridgeY + 0.5));
    painter.restore();

    painter.setBrush(gold);
    painter.drawEllipse(QPointF(pagodaAxis - eaveHalf, eaveY - lift), 1.3, 1.3);
    painter.drawEllipse(QPointF(pagodaAxis + eaveHalf, eaveY - lift), 1.3, 1.3);
}

void drawWall(QPainter &painter, const QRectF &wall, bool door)
{
    QLinearGradient round(wall.topLeft(), wall.topRight());
    round.setColorAt(0, wallShade);
    round.setColorAt(0.35, wallLit);
    round.setColorAt(1, wallShade);
    painter.fillRect(wall, round);
    // Corner pillars, and the shadow the eaves cast on the wall
    painter.fillRect(QRectF(wall.left(), wall.top(), 2, wall.height()), wallShade.darker(130));
    painter.fillRect(QRectF(wall.right() - 2, wall.top(), 2, wall.height()), wallShade.darker(130));
    painter.fillRect(QRectF(wall.left(), wall.top(), wall.width(), 3), openingDark);

    const qreal cx = wall.center().x();
    const qreal openingWidth = door ? 10 : 7;
    const qreal openingHeight = door ? wall.height() - 5 : wall.height() * 0.5;
    const QRectF opening(cx - openingWidth / 2, wall.bottom() - openingHeight - (door ? 0 : 3),
                         openingWidth, openingHeight);
    QPainterPath arch;
    arch.moveTo(opening.bottomLeft());
    arch.lineTo(opening.left(), opening.top() + openingWidth / 2);
    arch.arcTo(QRectF(opening.left(), opening.top(), openingWidth, openingWidth), 180, -180);
    arch.lineTo(opening.bottomRight());
    arch.closeSubpath();
    painter.setPen(QPen(gold, 1));
    painter.setBrush(openingDark);
    painter.drawPath(arch);
    painter.setPen(Qt::NoPen);
}

// The stone platform the pagoda stands on, with a flight of steps up to its door.
void drawPlatform(QPainter &painter, qreal top, qreal bottom)
{
    const qreal middle = top + 6;
    painter.setBrush(stoneLight);
    painter.drawRect(QRectF(pagodaAxis - 32, top, 64, middle - top));
    painter.setBrush(stone);
    painter.drawRect(QRectF(pagodaAxis - 37, middle, 74, bottom - middle));
    painter.setBrush(stoneDark);
    painter.drawRect(QRectF(pagodaAxis - 37, bottom - 1, 74, 1));
    painter.drawRect(QRectF(pagodaAxis - 32, middle - 1, 64, 1));

    constexpr int steps = 4;
    const qreal rise = (bottom - top) / steps;
    for (int i = 0; i < steps; ++i) {
        const qreal halfWidth = 6 + i;
        const QRectF step(pagodaAxis - halfWidth, top + i * rise, halfWidth * 2, rise);
        painter.setBrush(stoneLight.lighter(106));
        painter.drawRect(step);
        painter.setBrush(stoneDark);
        painter.drawRect(QRectF(step.left(), step.bottom() - 1, step.width(), 1));
    }
}

} // namespace

// The end dialog's cut-out: a five-storey pagoda with jade roofs and red walls on a stone base.
QPixmap endDialogPicture()
{
    constexpr int height = 149;
    QPixmap pixmap = newPixmap(94, height);
    QPainter painter(&pixmap);
    prepare(painter);

    constexpr qreal platformTop = 134;
    drawPlatform(painter, platformTop, height - 1);

    constexpr int storeys = 5;
    qreal floor = platformTop;
    for (int i = 0; i < storeys; ++i) {
        const qreal eaveHalf = 44 - 6 * i;
        const qreal wallHalf = std::round(eaveHalf * 0.6);
        const qreal wallHeight = 17 - i;
        const qreal roofHeight = 11 - i / 2;
        const QRectF wall(pagodaAxis - wallHalf, floor - wallHeight, wallHalf * 2, wallHeight);
        drawWall(painter, wall, i == 0);
        if (i > 0) {
            // Balcony rail
            painter.setBrush(balcony);
            painter.drawRect(QRectF(wall.left() - 2, floor - 2, wall.width() + 4, 2));
        }
        const qreal eaveY = wall.top() + 2;
        drawRoof(painter, eaveY - roofHeight, eaveY, wallHalf * 0.55, eaveHalf);
        floor = eaveY - roofHeight + 1;
    }

    // Finial: a gilded spire with rings
    painter.setBrush(gold);
    painter.drawRect(QRectF(pagodaAxis - 1, floor - 17, 2, 18));
    for (int ring = 0; ring < 3; ++ring)
        painter.drawEllipse(QPointF(pagodaAxis, floor - 4 - ring * 4), 3.5 - ring * 0.6, 1.2);
    painter.drawEllipse(QPointF(pagodaAxis, floor - 18), 2, 2);
    return pixmap;
}

// The information button: a blue letter i on a small ivory tile.
QPixmap informationGlyph()
{
    QPixmap pixmap = newPixmap(16, 16);
    QPainter painter(&pixmap);
    prepare(painter);
    const QRectF face(2, 1, 11, 12);
    drawTile(painter, face, {2, 2, 1, false});
    painter.setFont(pictureFont("DejaVu Serif", 12, true));
    painter.setPen(inkBlue);
    painter.drawText(face, Qt::AlignCenter, "i");
    return pixmap;
}

// The support button: a red letter S on a round white badge.
QPixmap supportGlyph()
{
    QPixmap pixmap = newPixmap(16, 16);
    QPainter painter(&pixmap);
    prepare(painter);
    QLinearGradient paper(0, 0, 0, 16);
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(228, 228, 228));
    painter.setPen(QPen(badgeEdge, 1));
    painter.setBrush(paper);
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setFont(pictureFont("DejaVu Sans", 12, true));
    painter.setPen(cinnabar);
    painter.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, "S");
    return pixmap;
}

} // namespace jadeleaf::pictures
