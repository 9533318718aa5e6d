// The table of the foundation patience: a light sage felt framed by a thin gold line,
// a round dance of the four suits faintly woven into it, and on the left a dark walnut
// strip with three round painted buttons (manual, new game, quit) under which the window
// lays its transparent labels. Also the program icon.
#include "Draw.h"
#include "Registry.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

using namespace assets;

constexpr int kWidth = 738; // the client area, 11070 x 8565 twips
constexpr int kHeight = 571;
constexpr int kStrip = 68;

void felt(QPainter& p)
{
    const QRect area(kStrip, 0, kWidth - kStrip, kHeight);
    p.fillRect(area,
               draw::vertical(QRectF(area), QColor(0xd9, 0xe8, 0xcf), QColor(0xa9, 0xc7, 0x9f)));
    draw::radialLight(p, area, QPointF(450, 230), 420, QColor(255, 255, 235, 70));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb8, 0x93, 0x3a), 1.4));
    p.drawRoundedRect(QRectF(area).adjusted(6.5, 6.5, -6.5, -6.5), 10, 10);
    p.setPen(QPen(QColor(0xb8, 0x93, 0x3a, 110), 0.8));
    p.drawRoundedRect(QRectF(area).adjusted(10.5, 10.5, -10.5, -10.5), 8, 8);
    p.restore();
}

// A suit symbol centred on c, size s (height).
QPainterPath suit(int which, const QPointF& c, qreal s)
{
    QPainterPath path;
    const qreal h = s / 2;
    switch (which) {
    case 0: // Karo
        path.moveTo(c.x(), c.y() - h);
        path.lineTo(c.x() + h * 0.72, c.y());
        path.lineTo(c.x(), c.y() + h);
        path.lineTo(c.x() - h * 0.72, c.y());
        path.closeSubpath();
        break;
    case 1: // Herz
        path.moveTo(c.x(), c.y() + h);
        path.cubicTo(c.x() - h * 1.4, c.y() - h * 0.1, c.x() - h * 0.5, c.y() - h * 1.2, c.x(),
                     c.y() - h * 0.45);
        path.cubicTo(c.x() + h * 0.5, c.y() - h * 1.2, c.x() + h * 1.4, c.y() - h * 0.1, c.x(),
                     c.y() + h);
        break;
    case 2: // Pik
        path.moveTo(c.x(), c.y() - h);
        path.cubicTo(c.x() + h * 1.4, c.y() + h * 0.1, c.x() + h * 0.5, c.y() + h * 0.9, c.x(),
                     c.y() + h * 0.3);
        path.cubicTo(c.x() - h * 0.5, c.y() + h * 0.9, c.x() - h * 1.4, c.y() + h * 0.1, c.x(),
                     c.y() - h);
        path.addRect(QRectF(c.x() - h * 0.12, c.y() + h * 0.2, h * 0.24, h * 0.8));
        break;
    default: // Kreuz
        path.addEllipse(QPointF(c.x(), c.y() - h * 0.45), h * 0.38, h * 0.38);
        path.addEllipse(QPointF(c.x() - h * 0.45, c.y() + h * 0.1), h * 0.38, h * 0.38);
        path.addEllipse(QPointF(c.x() + h * 0.45, c.y() + h * 0.1), h * 0.38, h * 0.38);
        path.addRect(QRectF(c.x() - h * 0.12, c.y(), h * 0.24, h));
        break;
    }
    return path;
}

// The four suits dancing round in a ring under the tableau, barely there.
void reigen(QPainter& p)
{
    p.save();
    const QPointF mitte(448, 226);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x80, 0x52, 45), 2.0));
    p.drawEllipse(mitte, 205, 205);
    p.drawEllipse(mitte, 190, 190);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const qreal winkel = i * M_PI / 8;
        const QPointF c(mitte.x() + 197 * std::cos(winkel), mitte.y() + 197 * std::sin(winkel));
        const bool rot = (i % 4) < 2;
        p.setBrush(rot ? QColor(0xa0, 0x20, 0x20, 55) : QColor(0x20, 0x30, 0x20, 50));
        p.drawPath(suit(i % 4, c, 14));
    }
    p.restore();
}

// A shallow slot under the stock, the waste and each foundation, as tall as the tallest
// cards (set 3); the name stands above it.
void fach(QPainter& p, const QRectF& r, const QString& name)
{
    p.save();
    p.setPen(QPen(QColor(0x4c, 0x6c, 0x44, 120), 1.0));
    p.setBrush(QColor(0x40, 0x60, 0x38, 40));
    p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 6, 6);
    p.restore();
    if (!name.isEmpty()) {
        draw::text(p, QRectF(r.left() - 10, r.top() - 19, r.width() + 20, 14), name,
                   draw::sans(10, true), QColor(0x3c, 0x58, 0x34));
    }
}

// A parchment cartouche in the column right of the tableau, under the title.
void kartusche(QPainter& p)
{
    const QRectF r(646.5, 16.5, 82, 52);
    p.save();
    draw::plate(p, r,
                {.top = QColor(0xfb, 0xf3, 0xd6),
                 .bottom = QColor(0xe8, 0xd6, 0xa4),
                 .border = QColor(0xb8, 0x93, 0x3a),
                 .borderWidth = 1.4,
                 .rim = QColor(0xb8, 0x93, 0x3a, 120),
                 .rimWidth = 0.8,
                 .rimInset = 3,
                 .radius = 9,
                 .rimRadius = 7,
                 .shadowOffset = QPointF(1.5, 2),
                 .shadowAlpha = 40});
    p.setPen(Qt::NoPen);
    const QColor farben[] = {QColor(0xb0, 0x20, 0x20), QColor(0xb0, 0x20, 0x20),
                             QColor(0x20, 0x20, 0x20), QColor(0x20, 0x20, 0x20)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(farben[i]);
        p.drawPath(suit(i, QPointF(r.left() + 20 + i * 14, r.bottom() - 10), 8));
    }
    p.restore();
}

void strip(QPainter& p)
{
    const QRect band(0, 0, kStrip, kHeight);
    p.fillRect(band, QColor(0x3a, 0x24, 0x16));
    p.save();
    for (int x = 0; x < kStrip; x += 3) { // the grain of the wood, as soft stripes
        const int a = 10 + (x * 37 % 17);
        p.fillRect(QRect(x, 0, 1, kHeight), QColor(0x20, 0x10, 0x06, a));
    }
    p.fillRect(band, draw::vertical(QRectF(band), QColor(255, 220, 170, 30), QColor(0, 0, 0, 60)));
    p.fillRect(QRect(kStrip - 3, 0, 2, kHeight), QColor(0xc9, 0xa2, 0x46));
    p.fillRect(QRect(kStrip - 1, 0, 1, kHeight), QColor(0x1a, 0x10, 0x08));
    p.restore();
}

// A round button with a soft shadow, a coloured face with a gloss and a gold rim.
void knopf(QPainter& p, const QPointF& c, qreal r, const QColor& farbe)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(c + QPointF(1.5, 2.5), r, r);
    QRadialGradient face(c - QPointF(r * 0.35, r * 0.45), r * 1.6);
    face.setColorAt(0.0, farbe.lighter(160));
    face.setColorAt(0.55, farbe);
    face.setColorAt(1.0, farbe.darker(170));
    p.setBrush(face);
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 2.0));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(c.x() - r * 0.6, c.y() - r * 0.85, r * 1.2, r * 0.7));
    p.restore();
}

void hilfeKnopf(QPainter& p)
{
    const QPointF c(46, 112);
    knopf(p, c, 18, QColor(0x2e, 0x9a, 0x3c));
    draw::text(p, QRectF(c.x() - 18, c.y() - 20, 36, 40), QStringLiteral("?"), draw::sans(26, true),
               Qt::white, QColor(0, 0x30, 0, 180));
}

void kartenKnopf(QPainter& p)
{
    const QPointF c(46, 272);
    knopf(p, c, 19, QColor(0x2a, 0x5c, 0xa8));
    p.save();
    for (int i = 0; i < 3; ++i) { // a small deck, fanned a little
        p.setPen(QPen(QColor(0x20, 0x20, 0x30), 0.8));
        p.setBrush(i == 2 ? QColor(Qt::white) : QColor(0xe8, 0xe8, 0xf0));
        p.drawRoundedRect(QRectF(c.x() - 9 + i * 2.5, c.y() - 14 + i * 2, 14, 19), 2, 2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x1c, 0x1c));
    p.drawPath(suit(1, QPointF(c.x() + 2, c.y() + 0.5), 9));
    p.restore();
    // The arrow under the deck points to the start arrow beside it.
    p.save();
    p.translate(QPointF(33, 303));
    p.setPen(QPen(QColor(0x20, 0x10, 0x06), 1.0));
    p.setBrush(
        draw::vertical(QRectF(0, 0, 26, 16), QColor(0xff, 0xe0, 0x70), QColor(0xd0, 0x90, 0x10)));
    p.drawPath(draw::arrowPath(QRectF(0, 0, 26, 16)));
    p.restore();
    draw::text(p, QRectF(19, 320, 54, 14), QStringLiteral("Neu"), draw::sans(11, true),
               QColor(0xf4, 0xe2, 0xb0), QColor(0, 0, 0, 200));
}

void endeKnopf(QPainter& p)
{
    const QPointF c(46, 389);
    knopf(p, c, 18, QColor(0xc0, 0x24, 0x1c));
    p.save();
    p.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
    p.drawLine(c + QPointF(7, -7), c + QPointF(-7, 7));
    p.restore();
}

QImage background()
{
    QImage image = draw::canvas(kWidth, kHeight);
    QPainter p;
    draw::begin(p, image);
    felt(p);
    reigen(p);
    fach(p, QRectF(104, 62, 71, 110), QStringLiteral("Talon"));
    fach(p, QRectF(182, 62, 71, 110), QStringLiteral("Ablage"));
    const QPointF fundamente[] = {{180, 184}, {180, 298}, {650, 180}, {654, 300}};
    for (const QPointF& f : fundamente) {
        fach(p, QRectF(f, QSizeF(71, 110)), QString());
    }
    kartusche(p);
    strip(p);
    hilfeKnopf(p);
    kartenKnopf(p);
    endeKnopf(p);
    p.end();
    // Opaque, so that it loads quickly as a plain picture.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Four cards standing in a square, one of each suit.
QImage icon()
{
    QImage image = draw::canvas(32, 32);
    QPainter p;
    draw::begin(p, image);
    const QPointF ecken[] = {{2, 2}, {17, 2}, {2, 17}, {17, 17}};
    for (int i = 0; i < 4; ++i) {
        const QRectF karte(ecken[i], QSizeF(13, 13));
        p.setPen(QPen(QColor(0x20, 0x28, 0x20), 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(karte, 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(i < 2 ? QColor(0xc0, 0x1c, 0x1c) : QColor(0x18, 0x18, 0x18));
        p.drawPath(suit(i, karte.center(), 9));
    }
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("gevierttanz", "hintergrund.png", background);
    registerPicture("gevierttanz", "icon.png", icon);
    return true;
}();

} // namespace
