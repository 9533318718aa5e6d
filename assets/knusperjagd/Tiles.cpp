// The tile sheet: ghosts, the figure, the level fruits, dot and pill, each with its
// mask for drawing by AND (mask) and OR (picture): black picture and white mask outside.
#include "Draw.h"
#include "Registry.h"

#include <QtMath>

#include <array>
#include <functional>

namespace {

using namespace assets;

using Maler = std::function<void(QPainter&)>;

// Paints one sprite antialiased on a transparent square, then splits it into the
// picture (on black) and the mask (black where the sprite is, white elsewhere).
void sprite(QImage& sheet, int size, QPoint bild, QPoint maske, const Maler& maler)
{
    // The canvas is drawn per sprite, so no painter state carries over between tiles.
    QImage s = draw::canvas(size, size);
    QPainter p;
    draw::begin(p, s);
    maler(p);
    p.end();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = s.pixel(x, y);
            // Alpha 110 is the cut. Pixels at or above it count as inside, which gives hard edges
            // that an AND/OR blit can show. Pixels below it become black in the picture and white
            // in the mask.
            const bool innen = qAlpha(c) >= 110;
            const QColor farbe = QColor::fromRgba(c);
            // The colour is kept without its alpha, so inside pixels are stored fully opaque.
            const QColor voll(farbe.red(), farbe.green(), farbe.blue());
            sheet.setPixel(bild.x() + x, bild.y() + y, innen ? voll.rgb() : qRgb(0, 0, 0));
            sheet.setPixel(maske.x() + x, maske.y() + y,
                           innen ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
}

QPainterPath ghostBody()
{
    QPainterPath path;
    path.moveTo(3, 28);
    path.lineTo(3, 15);
    // The arc is the upper half of a 26 px circle, closing the dome from the left side at y 15
    // over to the right.
    path.arcTo(QRectF(3, 2, 26, 26), 180, -180);
    path.lineTo(29, 28);
    // The wavy hem: three points downwards.
    const qreal xs[] = {29, 25.5, 22, 18.5, 16, 13.5, 10, 6.5, 3};
    // Odd indices dip to y 31 and even ones rise to 26.5. The list starts at index 1 because xs[0]
    // is the point already reached.
    for (int i = 1; i < 9; ++i) {
        path.lineTo(xs[i], i % 2 == 1 ? 31 : 26.5);
    }
    path.closeSubpath();
    return path;
}

// Two eyes looking in direction d (0 up, 1 down, 2 left, 3 right).
void eyes(QPainter& p, int d, const QColor& pupil)
{
    // Offsets follow the direction order up, down, left, right. The whites shift by half the
    // offset, and each pupil moves a further 0.8 of it. For example, looking right moves a white
    // by 1.2 and its pupil by 1.92 beyond that.
    const QPointF blick[] = {{0, -2.2}, {0, 2.2}, {-2.4, 0}, {2.4, 0}};
    const QPointF b = blick[d];
    for (const qreal cx : {11.0, 21.0}) {
        const QPointF mitte(cx + b.x() * 0.5, 13 + b.y() * 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 255));
        p.drawEllipse(mitte, 4.2, 5.0);
        p.setBrush(pupil);
        p.drawEllipse(mitte + b * 0.8, 2.3, 2.3);
    }
}

void ghost(QPainter& p, const QColor& farbe, int d)
{
    QRadialGradient g(QPointF(12, 8), 24);
    g.setColorAt(0.0, farbe.lighter(135));
    g.setColorAt(1.0, farbe.darker(115));
    p.fillPath(ghostBody(), g);
    eyes(p, d, QColor(20, 40, 160));
}

// This tile takes no direction, so tiles() paints the same frightened ghost in every direction
// row.
void frightened(QPainter& p)
{
    QRadialGradient g(QPointF(12, 8), 24);
    g.setColorAt(0.0, QColor(60, 70, 230));
    g.setColorAt(1.0, QColor(20, 20, 140));
    p.fillPath(ghostBody(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 190));
    p.drawEllipse(QPointF(11.5, 13), 2.2, 2.2);
    p.drawEllipse(QPointF(20.5, 13), 2.2, 2.2);
    QPainterPath mund;
    mund.moveTo(7, 22);
    // A zigzag mouth from x 7 to 25, peaking at y 19.5 on odd steps.
    for (int i = 1; i <= 6; ++i) {
        mund.lineTo(7 + i * 3, i % 2 == 1 ? 19.5 : 22);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 190), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mund);
}

// The figure: a yellow disc whose mouth opens towards d in four steps.
void figure(QPainter& p, int d, int m)
{
    const qreal halb[] = {0, 18, 34, 50}; // half the mouth angle in degrees
    // These angles follow the same order as eyes: up, down, left, right. They are in Qt's
    // counter-clockwise degrees, with 0 pointing right.
    const qreal richtungGrad[] = {90, 270, 180, 0};
    const QRectF disc(3, 3, 26, 26);
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0.0, QColor(255, 250, 140));
    g.setColorAt(0.7, QColor(255, 220, 20));
    g.setColorAt(1.0, QColor(225, 170, 0));
    QPainterPath path;
    // Step 0 is the closed disc. The other steps cut a wedge of twice halb[m], up to 100° at m =
    // 3.
    if (m == 0) {
        path.addEllipse(disc);
    } else {
        path.moveTo(disc.center());
        // The arc starts just past one lip and sweeps the rest of the circle. For example, right
        // (d = 3) at m = 2 starts at 34° and sweeps 292°, ending at 326°. That leaves a 68° gap
        // centred on 0°.
        path.arcTo(disc, richtungGrad[d] + halb[m], 360 - 2 * halb[m]);
        path.closeSubpath();
    }
    p.fillPath(path, g);
}

void cherry(QPainter& p)
{
    p.setPen(QPen(QColor(90, 160, 40), 1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath stiel;
    stiel.moveTo(10, 21);
    stiel.quadTo(14, 8, 23, 5);
    stiel.moveTo(21, 22);
    stiel.quadTo(20, 12, 23, 5);
    p.drawPath(stiel);
    p.setPen(Qt::NoPen);
    for (const QPointF c : {QPointF(10, 23), QPointF(21, 24)}) {
        QRadialGradient g(c - QPointF(2, 2), 7);
        g.setColorAt(0, QColor(255, 120, 110));
        g.setColorAt(1, QColor(190, 0, 20));
        p.setBrush(g);
        p.drawEllipse(c, 5.5, 5.5);
    }
}

void roundFruit(QPainter& p, const QColor& hell, const QColor& dunkel, qreal rx, qreal ry)
{
    QRadialGradient g(QPointF(13, 14), 14);
    g.setColorAt(0, hell);
    g.setColorAt(1, dunkel);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 18), rx, ry);
    p.setBrush(QColor(70, 150, 40));
    p.drawEllipse(QPointF(19, 7), 4, 2);
    p.setPen(QPen(QColor(110, 70, 30), 1.6));
    p.drawLine(QPointF(16, 11), QPointF(16, 6));
}

void strawberry(QPainter& p)
{
    QPainterPath b;
    b.moveTo(6, 10);
    b.cubicTo(4, 20, 12, 29, 16, 29);
    b.cubicTo(20, 29, 28, 20, 26, 10);
    b.closeSubpath();
    QLinearGradient g(0, 8, 0, 29);
    g.setColorAt(0, QColor(255, 70, 60));
    g.setColorAt(1, QColor(180, 0, 20));
    p.fillPath(b, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 170));
    for (const QPointF s : {QPointF(11, 15), QPointF(16, 13), QPointF(21, 15), QPointF(13, 20),
                            QPointF(19, 20), QPointF(16, 25)}) {
        p.drawEllipse(s, 0.9, 1.2);
    }
    p.setBrush(QColor(60, 170, 50));
    p.drawPath(draw::polygonPath({{5, 9}, {12, 5}, {16, 8}, {20, 5}, {27, 9}, {16, 12}}));
}

void grapes(QPainter& p)
{
    p.setPen(Qt::NoPen);
    const QPointF beeren[] = {{11, 12}, {17, 12}, {23, 12}, {14, 17}, {20, 17},
                              {11, 22}, {17, 22}, {14, 27}, {20, 26}};
    for (const QPointF b : beeren) {
        QRadialGradient g(b - QPointF(1.5, 1.5), 4.5);
        g.setColorAt(0, QColor(200, 150, 255));
        g.setColorAt(1, QColor(90, 30, 150));
        p.setBrush(g);
        p.drawEllipse(b, 3.6, 3.6);
    }
    p.setPen(QPen(QColor(110, 70, 30), 1.8));
    p.drawLine(QPointF(17, 8), QPointF(19, 3));
}

void bell(QPainter& p)
{
    QPainterPath b;
    b.moveTo(6, 25);
    b.cubicTo(9, 22, 8, 6, 16, 5);
    b.cubicTo(24, 6, 23, 22, 26, 25);
    b.closeSubpath();
    QLinearGradient g(6, 0, 26, 0);
    g.setColorAt(0, QColor(255, 240, 120));
    g.setColorAt(1, QColor(210, 150, 0));
    p.fillPath(b, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 255));
    p.drawEllipse(QPointF(16, 27), 3, 3);
}

void key(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 220, 255));
    p.drawEllipse(QPointF(16, 8), 6.5, 5.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(16, 8), 2.5, 2);
    p.setBrush(QColor(230, 240, 250));
    p.drawRect(QRectF(14.5, 12, 3, 17));
    p.drawRect(QRectF(17.5, 20, 4, 2.5));
    p.drawRect(QRectF(17.5, 25, 3, 2.5));
}

QImage tiles()
{
    // The sheet is opaque, and the fill supplies the black that the empty areas need.
    QImage sheet(256, 352, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    const std::array<QColor, 4> farben{QColor(255, 160, 40), QColor(240, 20, 30),
                                       QColor(0, 230, 240), QColor(255, 150, 210)};
    for (int d = 0; d < 4; ++d) {
        const int y = d * 32;
        for (int g = 0; g < 4; ++g) {
            // All four ghosts and the frightened ghost write the same mask at x 192, since they
            // share one body outline. The lambda runs inside sprite, so g and d still hold this
            // tile's values.
            sprite(sheet, 32, {g * 32, y}, {192, y},
                   [&](QPainter& p) { ghost(p, farben[static_cast<std::size_t>(g)], d); });
        }
        sprite(sheet, 32, {128, y}, {192, y}, frightened);
        // The eyes alone have their own mask at x 224.
        sprite(sheet, 32, {160, y}, {224, y},
               [d](QPainter& p) { eyes(p, d, QColor(20, 40, 200)); });
        // The figure occupies rows 128 to 255: column d*32, with one row per mouth step. Its masks
        // sit 128 px to the right.
        for (int m = 0; m < 4; ++m) {
            sprite(sheet, 32, {d * 32, 128 + m * 32}, {d * 32 + 128, 128 + m * 32},
                   [d, m](QPainter& p) { figure(p, d, m); });
        }
    }
    const std::array<Maler, 8> fruechte{
        cherry,
        strawberry,
        [](QPainter& p) { roundFruit(p, QColor(255, 200, 90), QColor(230, 110, 0), 10, 10); },
        [](QPainter& p) { roundFruit(p, QColor(255, 110, 100), QColor(170, 10, 20), 10.5, 10); },
        [](QPainter& p) { roundFruit(p, QColor(200, 255, 120), QColor(60, 150, 20), 9, 11); },
        grapes,
        bell,
        key};
    for (int s = 0; s < 8; ++s) {
        // The eight fruits sit in two rows of four at y 256 and 288, each with its mask 128 px to
        // the right. For example, s = 5 goes to (32, 288) with its mask at (160, 288).
        const QPoint bild((s % 4) * 32, 256 + (s / 4) * 32);
        sprite(sheet, 32, bild, bild + QPoint(128, 0), fruechte[static_cast<std::size_t>(s)]);
    }
    // The dot and the pill are 16 px tiles. Each has its mask directly below it, at y 336.
    sprite(sheet, 16, {0, 320}, {0, 336}, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 225, 200));
        p.drawRect(QRectF(6.5, 6.5, 3, 3));
    });
    sprite(sheet, 16, {16, 320}, {16, 336}, [](QPainter& p) {
        QRadialGradient g(QPointF(6.5, 6.5), 7);
        g.setColorAt(0, QColor(255, 150, 140));
        g.setColorAt(1, QColor(220, 20, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(8, 8), 6, 6);
    });
    return sheet;
}

const bool registered = [] {
    registerPicture("knusperjagd", "tiles.png", tiles);
    return true;
}();

} // namespace
