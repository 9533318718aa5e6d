// The main window's background (cream with pale dots, a navy plaque under the title and
// a light pad under the status lines), the field's navy tray and the icon.
#include "Draw.h"
#include "Registry.h"

#include <QRadialGradient>

#include <random>

namespace {

using namespace assets;

constexpr int kWidth = 755; // client area 11325 x 6945 twips
constexpr int kHeight = 463;
// Gives the tray's shadow its place in hintergrund and gives spielfeld its size, so both depend on
// this one rectangle.
const QRect kTray(250, 10, 463, 337); // Picture1
const QColor kNavy(0x16, 0x20, 0x52);

// icon gives stone i the colour at index i, and tupfen picks one by a remainder of 4.
const QColor kDotColours[] = {QColor(0xd8, 0x2a, 0x22), QColor(0x1f, 0x62, 0xd6),
                              QColor(0x22, 0xa4, 0x3a), QColor(0xf0, 0xb0, 0x10)};

// An opaque picture filled with a linear gradient, without grain, so that it stays small
// and quick to decode at start.
QImage verlauf(const QSize& size, const QPointF& von, const QColor& a, const QPointF& bis,
               const QColor& b)
{
    // RGB32 has no alpha, so writeBild stores the picture as opaque without scanning it; the
    // gradient fill covers every pixel.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(von, bis);
    g.setColorAt(0.0, a);
    g.setColorAt(1.0, b);
    p.fillRect(image.rect(), g);
    return image;
}

void tupfen(QPainter& p, const QRect& bereich, unsigned seed)
{
    std::mt19937 zufall(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        // The remainders keep every dot centre inside bereich, which therefore needs a nonzero
        // width and height. Radii run from 2.0 to 7.9, and alphas from 22 to 39. The fixed seed
        // gives the same dots on every run.
        const double x = bereich.left() + zufall() % static_cast<unsigned>(bereich.width());
        const double y = bereich.top() + zufall() % static_cast<unsigned>(bereich.height());
        const double r = 2.0 + (zufall() % 60) / 10.0;
        p.setBrush(
            draw::withAlpha(kDotColours[zufall() % 4], 22 + static_cast<int>(zufall() % 18)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void schatten(QPainter& p, const QRectF& r, double radius)
{
    p.setPen(Qt::NoPen);
    // Six rings of alpha 9, each edge shifted 2 right and 3 down. Where all six overlap the shadow
    // reaches about 19% (1 − (1 − 9/255)^6).
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 9));
        p.drawRoundedRect(r.adjusted(-i + 2, -i + 3, i + 2, i + 3), radius + i, radius + i);
    }
}

QImage hintergrund()
{
    QImage image = verlauf(QSize(kWidth, kHeight), QPointF(0, 0), QColor(0xfb, 0xf6, 0xe8),
                           QPointF(kWidth, kHeight), QColor(0xe6, 0xe0, 0xf0));
    QPainter p;
    draw::begin(p, image);
    // Dots go first so the shadow, plaque and pad lie over them.
    tupfen(p, image.rect(), 1402);
    schatten(p, QRectF(kTray), 8);

    // The plaque under the title labels and the pad under the status lines.
    const QRectF plakette(70, 14, 150, 32);
    schatten(p, plakette, 8);
    p.setBrush(draw::vertical(plakette, kNavy.lighter(150), kNavy));
    p.setPen(QPen(QColor(0xe0, 0xb8, 0x4c), 1.2));
    p.drawRoundedRect(plakette, 8, 8);

    // The half-pixel edges put the 1-pixel pen on whole pixel columns, so the border stays crisp.
    const QRectF pad(212.5, 349.5, 290, 100);
    p.setPen(QPen(QColor(0xc8, 0xbc, 0x98), 1.0));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(pad, 8, 8);
    p.end();
    return image;
}

QImage spielfeld()
{
    QImage image = verlauf(kTray.size(), QPointF(0, 0), QColor(0x2a, 0x36, 0x78),
                           QPointF(0, kTray.height()), QColor(0x10, 0x16, 0x3c));
    QPainter p;
    draw::begin(p, image);
    // A faint light toward the upper left, fading out over 360 pixels.
    QRadialGradient licht(QPointF(170, 90), 360);
    licht.setColorAt(0.0, QColor(255, 255, 255, 30));
    licht.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), licht);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xe0, 0xb8, 0x4c, 200), 1.0));
    // The gold line is inset 2.5 pixels, and the dark line below runs along the outermost pixels.
    p.drawRoundedRect(QRectF(2.5, 2.5, kTray.width() - 5, kTray.height() - 5), 6, 6);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    p.drawRect(QRectF(0.5, 0.5, kTray.width() - 1, kTray.height() - 1));
    p.end();
    return image;
}

QImage icon()
{
    QImage image = draw::canvas(64, 64);
    QPainter p;
    draw::begin(p, image);
    // The 2-pixel pen reaches 1 pixel outside the 60 × 60 plate, inside the 2-pixel margin.
    p.setPen(QPen(QColor(0xe0, 0xb8, 0x4c), 2.0));
    p.setBrush(draw::vertical(QRectF(2, 2, 60, 60), kNavy.lighter(160), kNavy));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    const QPointF orte[] = {{21, 21}, {43, 21}, {21, 43}, {43, 43}};
    for (int i = 0; i < 4; ++i) {
        // The gradient centre sits up and left of each stone, so the light falls from the upper
        // left.
        QRadialGradient stein(orte[i] + QPointF(-3, -4), 14);
        stein.setColorAt(0.0, kDotColours[i].lighter(170));
        stein.setColorAt(0.5, kDotColours[i]);
        stein.setColorAt(1.0, kDotColours[i].darker(220));
        p.setPen(Qt::NoPen);
        p.setBrush(stein);
        p.drawEllipse(orte[i], 9.5, 9.5);
    }
    p.end();
    return image;
}

// Runs at static initialisation; the bool only forces the call.
const bool registered = [] {
    registerPicture("tupfenfeld", "hintergrund.png", hintergrund);
    registerPicture("tupfenfeld", "spielfeld.png", spielfeld);
    registerPicture("tupfenfeld", "icon.png", icon);
    return true;
}();

} // namespace
