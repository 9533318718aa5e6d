// The cells of the field, 33 x 33: round glossy stones in four colours, their preview
// look (lit, with a white halo), their neutral look (a lone stone: dull and grey) and
// the empty socket. Neighbouring cells overlap by one pixel, so nothing is drawn on the
// outermost ring of pixels.
#include "Draw.h"
#include "Registry.h"

#include <QRadialGradient>

namespace {

using namespace assets;

constexpr int kSize = 33;
const QPointF kCentre(16.5, 16.5);

struct Farbe {
    QColor hell;
    QColor mitte;
    QColor dunkel;
};

// 1 red, 2 blue, 3 green, 4 gold.
Farbe farbe(int nummer)
{
    switch (nummer) {
    case 1:
        return {QColor(0xff, 0x9a, 0x8a), QColor(0xd8, 0x2a, 0x22), QColor(0x6a, 0x08, 0x0a)};
    case 2:
        return {QColor(0x9c, 0xd0, 0xff), QColor(0x1f, 0x62, 0xd6), QColor(0x0a, 0x1e, 0x62)};
    case 3:
        return {QColor(0xa6, 0xf2, 0x9a), QColor(0x22, 0xa4, 0x3a), QColor(0x06, 0x48, 0x16)};
    default:
        return {QColor(0xff, 0xf2, 0xa0), QColor(0xf0, 0xb0, 0x10), QColor(0x7a, 0x4a, 0x00)};
    }
}

Farbe grau(const Farbe& f)
{
    const auto dumpf = [](const QColor& c) {
        const int g = qGray(c.rgb());
        return draw::mix(QColor(g, g, g), c, 0.22);
    };
    return {dumpf(f.hell), dumpf(f.mitte).darker(110), dumpf(f.dunkel)};
}

// The socket of an empty cell: a shallow dark hollow in the tray.
void mulde(QPainter& p)
{
    QRadialGradient hollow(kCentre + QPointF(0, -2), 14);
    hollow.setColorAt(0.0, QColor(0, 0, 0, 70));
    hollow.setColorAt(0.8, QColor(0, 0, 0, 40));
    hollow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hollow);
    p.drawEllipse(kCentre, 12.5, 12.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 38), 1.0));
    p.drawArc(QRectF(4.5, 5.5, 24, 24), 200 * 16, 140 * 16);
}

void stein(QPainter& p, const Farbe& f, double radius)
{
    // Shadow on the tray, below right.
    QRadialGradient schatten(kCentre + QPointF(1.2, 2.0), radius + 2);
    schatten.setColorAt(0.7, QColor(0, 0, 0, 110));
    schatten.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(schatten);
    p.drawEllipse(kCentre + QPointF(1.2, 2.0), radius + 2, radius + 2);

    QRadialGradient koerper(kCentre + QPointF(-4, -5), radius * 1.6, kCentre + QPointF(-5, -6));
    koerper.setColorAt(0.0, f.hell);
    koerper.setColorAt(0.45, f.mitte);
    koerper.setColorAt(1.0, f.dunkel);
    p.setBrush(koerper);
    p.setPen(QPen(f.dunkel.darker(140), 0.8));
    p.drawEllipse(kCentre, radius, radius);

    // Light thrown back from the tray along the lower rim, and a glossy highlight.
    QRadialGradient rand(kCentre + QPointF(0, 6), radius);
    rand.setColorAt(0.0, QColor(255, 255, 255, 0));
    rand.setColorAt(0.8, QColor(255, 255, 255, 0));
    rand.setColorAt(1.0, draw::withAlpha(f.hell, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(rand);
    p.drawEllipse(kCentre, radius - 0.5, radius - 0.5);
    QRadialGradient glanz(QPointF(12.5, 10.5), 6.5);
    glanz.setColorAt(0.0, QColor(255, 255, 255, 235));
    glanz.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glanz);
    p.drawEllipse(QPointF(12.5, 10.5), 6.5, 5.0);
}

QImage zelle(int nummer, int art)
{
    QImage image = draw::canvas(kSize, kSize);
    QPainter p;
    draw::begin(p, image);
    mulde(p);
    if (nummer > 0) {
        const Farbe f = farbe(nummer);
        if (art == 1) {
            // The halo of a previewed stone.
            QRadialGradient halo(kCentre, 15.5);
            halo.setColorAt(0.55, QColor(255, 255, 255, 0));
            halo.setColorAt(0.72, QColor(255, 255, 255, 255));
            halo.setColorAt(0.84, QColor(255, 250, 200, 220));
            halo.setColorAt(1.0, QColor(255, 240, 160, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(kCentre, 15.5, 15.5);
            stein(p, {f.hell.lighter(112), f.mitte.lighter(135), f.mitte}, 11.0);
        } else if (art == 2) {
            stein(p, grau(f), 11.5);
            p.setPen(QPen(QColor(0x30, 0x30, 0x30, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(12.5, 12.5), QPointF(20.5, 20.5));
            p.drawLine(QPointF(20.5, 12.5), QPointF(12.5, 20.5));
        } else {
            stein(p, f, 12.5);
        }
    }
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("tupfenfeld", "leer.png", [] { return zelle(0, 0); });
    for (int n = 1; n <= 4; ++n) {
        registerPicture("tupfenfeld", QStringLiteral("stein_%1.png").arg(n),
                        [n] { return zelle(n, 0); });
        registerPicture("tupfenfeld", QStringLiteral("vorschau_%1.png").arg(n),
                        [n] { return zelle(n, 1); });
        registerPicture("tupfenfeld", QStringLiteral("neutral_%1.png").arg(n),
                        [n] { return zelle(n, 2); });
    }
    return true;
}();

} // namespace
