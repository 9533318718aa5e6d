// The two plates of the foundation patience's counters (stock and waste): walnut with a
// gold rim, the name on the left and a light well on the right, in which the window lays
// the black digit pictures (14 x 28 each).
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

constexpr int kWidth = 191;
constexpr int kHeight = 42;

// wellLeft and wellRight: the pixels the digits cover, from the window's places.
QImage tafel(const QString& name, int wellLeft, int wellRight)
{
    QImage image = draw::canvas(kWidth, kHeight);
    QPainter p;
    draw::begin(p, image);
    const QRectF body(0.5, 0.5, kWidth - 1, kHeight - 2);
    const QColor walnut(0x2e, 0x1c, 0x0e);
    draw::plate(p, body,
                {.top = QColor(0x5a, 0x3a, 0x22),
                 .bottom = walnut,
                 .border = QColor(0x1a, 0x10, 0x08),
                 .rim = QColor(0xc9, 0xa2, 0x46),
                 .rimInset = 2.5,
                 .radius = 7,
                 .rimRadius = 5,
                 .shadowOffset = QPointF(1, 1.5)});
    draw::digitWell(p, QRect(wellLeft - 4, 6, wellRight - wellLeft + 8, 31),
                    QColor(0xe2, 0xea, 0xd8), QColor(0xf6, 0xf8, 0xee), walnut);
    draw::text(p, QRectF(12, 0, wellLeft - 18, kHeight - 1), name, draw::sans(15, true),
               QColor(0xf4, 0xe2, 0xb0), QColor(0, 0, 0, 200), Qt::AlignVCenter | Qt::AlignLeft);
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("gevierttanz", "talon_tafel.png",
                    [] { return tafel(QStringLiteral("Talon"), 140, 168); });
    registerPicture("gevierttanz", "ablage_tafel.png",
                    [] { return tafel(QStringLiteral("Ablage"), 142, 170); });
    return true;
}();

} // namespace
