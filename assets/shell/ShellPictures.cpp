// The hand cursor, the screen background and the window icon of the collection.
#include "Draw.h"
#include "Registry.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

using namespace assets;

// Outline of a hand pointing up; the tip of the index finger lies at (10, 0).
QPainterPath handOutline()
{
    // The outline starts at the base of the index finger. Each finger is a straight side and then
    // a half-circle tip, 5, 4, 4 and 3 pixels wide. The path then comes down the back of the hand,
    // across the wrist and round the thumb.
    QPainterPath path;
    path.moveTo(7.5, 15.5);
    path.lineTo(7.5, 3.0);
    // A start of 180° with a sweep of -180° draws the half circle clockwise over the top, from the
    // finger's left side to its right.
    path.arcTo(QRectF(7.5, 0.5, 5, 5), 180, -180);
    path.lineTo(12.5, 8.5);
    path.arcTo(QRectF(12.5, 6.5, 4, 4), 180, -180);
    path.lineTo(16.5, 9.5);
    path.arcTo(QRectF(16.5, 7.5, 4, 4), 180, -180);
    path.lineTo(20.5, 11.0);
    path.arcTo(QRectF(20.5, 9.5, 3, 3), 180, -180);
    path.lineTo(23.5, 20.5);
    path.cubicTo(23.5, 23.0, 21.5, 25.0, 21.5, 26.5);
    path.lineTo(21.5, 29.5);
    path.lineTo(10.5, 29.5);
    path.lineTo(10.5, 27.5);
    path.cubicTo(10.5, 26.5, 9.8, 25.8, 8.5, 24.5);
    path.cubicTo(6.5, 22.5, 4.0, 19.2, 2.4, 17.2);
    path.cubicTo(1.3, 16.0, 1.4, 14.0, 3.0, 13.3);
    path.cubicTo(4.5, 12.6, 6.5, 13.8, 7.5, 15.5);
    path.closeSubpath();
    return path;
}

QImage handCursor()
{
    QImage image = draw::canvas(32, 32);
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(handOutline());
    // These three short lines mark the gaps between the index, middle, ring and little fingers.
    p.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 13.0));
    p.drawLine(QPointF(16.5, 10.5), QPointF(16.5, 13.5));
    p.drawLine(QPointF(20.5, 12.0), QPointF(20.5, 14.5));
    p.end();
    return image;
}

// A soft band between two gentle waves across the whole picture.
void wave(QPainter& p, const QSizeF& size, qreal y, qreal height, qreal phase, const QColor& color)
{
    // t maps the picture width onto one full 2π cycle. Two sines with amplitudes 22 and 9 make the
    // wavy edge, and shift moves that edge down by the band's height.
    const auto at = [&](qreal x, qreal shift) {
        const qreal t = x / size.width() * 2 * std::numbers::pi;
        return y + shift + 22 * std::sin(t * 0.9 + phase) + 9 * std::sin(t * 2.1 + phase * 1.7);
    };
    QPainterPath band;
    band.moveTo(0, at(0, 0));
    // The top edge runs left to right in steps of 4 pixels and goes past the right border. The
    // bottom edge then runs back at y + height, so the closed path is the band between them.
    for (int x = 4; x <= size.width() + 4; x += 4) {
        band.lineTo(x, at(x, 0));
    }
    for (int x = static_cast<int>(size.width()) + 4; x >= 0; x -= 4) {
        band.lineTo(x, at(x, height));
    }
    band.closeSubpath();
    p.fillPath(band, color);
}

QImage background()
{
    QImage image = draw::grainyGradient(QSize(643, 647), QPointF(0, 0), QColor(0xee, 0xf2, 0xf6),
                                        QPointF(643, 647), QColor(0xcb, 0xd5, 0xe1), 1.0, 643);
    QPainter p;
    draw::begin(p, image);

    draw::radialLight(p, image.rect(), QPointF(230, 200), 480, QColor(255, 255, 255, 110));

    const QSizeF size(643, 647);
    // The seven rows start at y 40, 135, … 610. The light band heights cycle through 34, 40 and
    // 46, and a thin dark band follows 40 pixels lower.
    for (int k = 0; k < 7; ++k) {
        const qreal y = 40 + k * 95;
        wave(p, size, y, 34 + 6 * (k % 3), k * 1.37, QColor(255, 255, 255, 42));
        wave(p, size, y + 40, 10, k * 1.37 + 0.3, QColor(0x5a, 0x70, 0x90, 10));
    }
    p.end();
    return image;
}

// Two dice, a red one behind a white one.
QImage icon()
{
    QImage image = draw::canvas(32, 32);
    QPainter p;
    draw::begin(p, image);
    p.save();
    // The red die is rotated 18° about its own centre at (20.5, 12). save and restore keep this
    // transform away from the white die.
    p.translate(20.5, 12);
    p.rotate(18);
    draw::die(p, QRectF(-8.5, -8.5, 17, 17), 2, QColor(0xc8, 0x2a, 0x24), QColor(0xff, 0xf6, 0xee));
    p.restore();
    // The white die is drawn second, so it covers the lower part of the red one.
    draw::die(p, QRectF(2.5, 11.5, 19, 19), 5, QColor(0xf7, 0xf4, 0xec), QColor(0x18, 0x24, 0x3c));
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("shell", "hand.png", handCursor);
    registerPicture("shell", "hintergrund.png", background);
    registerPicture("shell", "icon.png", icon);
    return true;
}();

} // namespace
