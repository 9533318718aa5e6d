// The digit pictures of the score displays: seven-segment digits, black and red, on a
// transparent ground, and an empty place for each colour.
#include "Draw.h"
#include "Registry.h"

#include <QPolygonF>

#include <array>

namespace {

using namespace assets;

// Segment ends on a 14 x 28 picture: the segments are three pixels thick with their
// long edges on pixel borders, so the digits stay crisp.
constexpr qreal kLeft = 2.5;
constexpr qreal kRight = 11.5;
constexpr qreal kTop = 3.5;
constexpr qreal kMiddle = 14.5;
constexpr qreal kBottom = 25.5;
constexpr qreal kHalf = 1.5; // half the thickness
constexpr qreal kGap = 0.6;  // between two segments at a corner

// Segments a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr std::array<unsigned, 10> kSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

QPolygonF horizontal(qreal x0, qreal x1, qreal y)
{
    const qreal a = x0 + kGap;
    const qreal b = x1 - kGap;
    return QPolygonF({{a, y},
                      {a + kHalf, y - kHalf},
                      {b - kHalf, y - kHalf},
                      {b, y},
                      {b - kHalf, y + kHalf},
                      {a + kHalf, y + kHalf}});
}

QPolygonF vertical(qreal x, qreal y0, qreal y1)
{
    const qreal a = y0 + kGap;
    const qreal b = y1 - kGap;
    return QPolygonF({{x, a},
                      {x + kHalf, a + kHalf},
                      {x + kHalf, b - kHalf},
                      {x, b},
                      {x - kHalf, b - kHalf},
                      {x - kHalf, a + kHalf}});
}

std::array<QPolygonF, 7> segmentShapes()
{
    return {horizontal(kLeft, kRight, kTop),    vertical(kRight, kTop, kMiddle),
            vertical(kRight, kMiddle, kBottom), horizontal(kLeft, kRight, kBottom),
            vertical(kLeft, kMiddle, kBottom),  vertical(kLeft, kTop, kMiddle),
            horizontal(kLeft, kRight, kMiddle)};
}

// digit -1 gives the empty place.
QImage digitPicture(int digit, const QColor& color)
{
    QImage image = draw::canvas(14, 28);
    if (digit < 0) {
        return image;
    }
    QPainter p;
    draw::begin(p, image);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const auto shapes = segmentShapes();
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        if ((kSegments.at(static_cast<std::size_t>(digit)) >> s) & 1U) {
            p.drawPolygon(shapes.at(s));
        }
    }
    p.end();
    return image;
}

void registerSet(const QString& prefix, const QColor& color)
{
    for (int d = 0; d <= 9; ++d) {
        registerPicture("shell", prefix + QString::number(d) + QStringLiteral(".png"),
                        [d, color] { return digitPicture(d, color); });
    }
    registerPicture("shell", prefix + QStringLiteral("blank.png"),
                    [color] { return digitPicture(-1, color); });
}

const bool registered = [] {
    registerSet(QStringLiteral("diggi_"), QColor(0x12, 0x12, 0x14));
    registerSet(QStringLiteral("rot_"), QColor(0xd8, 0x16, 0x16));
    return true;
}();

} // namespace
