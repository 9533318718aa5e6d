// The small arrows that point at the buttons and at the dice.
#include "Paint.h"
#include "Registry.h"

namespace {

using namespace assets;
using namespace assets::wurfkaskade;

constexpr int kWidth = 33;
constexpr int kHeight = 24;

QImage arrow(bool pointsLeft, const QColor& light, const QColor& dark)
{
    QImage image = draw::canvas(kWidth, kHeight);
    QPainter p;
    draw::begin(p, image);
    // Mirroring maps x to 33 − x, so the path, gloss lines and shading are reused for the
    // left-pointing arrow.
    if (pointsLeft) {
        p.translate(kWidth, 0);
        p.scale(-1, 1);
    }
    const QPainterPath path = draw::arrowPath(QRectF(2.5, 1.5, 28, 21));
    // The x offset is negated under the mirror, so on the finished picture the shadow always falls
    // right and down.
    drawShadow(p, path, QPointF(pointsLeft ? -1.0 : 1.0, 1.2), 1, QColor(0, 0, 0, 120));
    QLinearGradient fill(0, 2, 0, 22);
    fill.setColorAt(0.0, light);
    fill.setColorAt(1.0, dark);
    p.fillPath(path, fill);
    p.setPen(QPen(QColor(70, 28, 6), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawLine(QPointF(4, 9), QPointF(15, 9));
    p.drawLine(QPointF(17, 4.5), QPointF(27, 11));
    return image;
}

// Orange is the arrow's usual look, yellow its second, bright look for blinking.
QImage orange(bool pointsLeft)
{
    // Light orange at the top, deep orange-red at the bottom.
    return arrow(pointsLeft, QColor(255, 150, 50), QColor(214, 60, 10));
}

QImage yellow(bool pointsLeft)
{
    return arrow(pointsLeft, QColor(255, 246, 150), QColor(246, 190, 20));
}

// The left arrow shows orange in frame 0 and yellow in frame 1; the right arrow has the two the
// other way round.
const bool registered = [] {
    const QString group = QStringLiteral("wurfkaskade");
    registerPicture(group, QStringLiteral("pfeil_links0.png"), [] { return orange(true); });
    registerPicture(group, QStringLiteral("pfeil_links1.png"), [] { return yellow(true); });
    registerPicture(group, QStringLiteral("pfeil_rechts0.png"), [] { return yellow(false); });
    registerPicture(group, QStringLiteral("pfeil_rechts1.png"), [] { return orange(false); });
    return true;
}();

} // namespace
