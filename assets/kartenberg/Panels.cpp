// The three plates behind the counters of the pairs-to-thirteen patience (discard pile,
// talon, value of the selected card). Each names its counter on the left and holds a
// light well on the right, under the window's black digit pictures (14 x 28 each).
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

constexpr int kWidth = 191;
constexpr int kHeight = 42;

// wellLeft and wellRight: the pixels the digits cover, from the window's places.
QImage plate(const QString& label, int wellLeft, int wellRight)
{
    QImage image = draw::canvas(kWidth, kHeight);
    QPainter p;
    draw::begin(p, image);
    const QRectF body(0.5, 0.5, kWidth - 1, kHeight - 2);
    const QColor slate(0x1a, 0x3a, 0x5e);
    draw::plate(p, body,
                {.top = QColor(0x3b, 0x6c, 0x98),
                 .bottom = slate,
                 .border = QColor(0x0c, 0x1e, 0x34),
                 .rim = QColor(255, 255, 255, 80),
                 .radius = 8,
                 .rimRadius = 6,
                 .shadowAlpha = 55});
    draw::digitWell(p, QRect(wellLeft - 4, 6, wellRight - wellLeft + 8, 32),
                    QColor(0xe4, 0xea, 0xf2), Qt::white, slate);
    draw::text(p, QRectF(10, 0, wellLeft - 16, kHeight - 1), label, draw::sans(13, true),
               QColor(0xf4, 0xf7, 0xfb), QColor(0, 0x10, 0x28, 190),
               Qt::AlignVCenter | Qt::AlignLeft);
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("kartenberg", "ablage_tafel.png",
                    [] { return plate(QStringLiteral("Ablage"), 140, 172); });
    registerPicture("kartenberg", "talon_tafel.png",
                    [] { return plate(QStringLiteral("Talon"), 140, 170); });
    registerPicture("kartenberg", "wert_tafel.png",
                    [] { return plate(QStringLiteral("Kartenwert"), 142, 170); });
    return true;
}();

} // namespace
