// The dice of the three-digit dice game: the empty die, six faces and three spin frames.
#include "Draw.h"
#include "Registry.h"

#include <QPainterPath>

namespace {

using namespace assets;

constexpr int kSize = 60;
const QColor kFace(250, 246, 232);
const QColor kPip(28, 30, 60);

// A soft shadow under the die, then the die itself (no pips for 0).
void drawDie(QPainter& p, const QRectF& body, int pips)
{
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawRoundedRect(body.translated(i * 0.6, i * 0.8).adjusted(-i * 0.4, -i * 0.4, 0, 0), 11,
                          11);
    }
    if (pips > 0) {
        draw::die(p, body, pips, kFace, kPip);
        return;
    }
    p.setPen(QPen(kFace.darker(230), 2.5));
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0.0, kFace.lighter(104));
    shade.setColorAt(1.0, kFace.darker(112));
    p.setBrush(shade);
    p.drawRoundedRect(body, body.width() * 0.2, body.width() * 0.2);
}

QImage face(int pips)
{
    QImage image = draw::canvas(kSize, kSize);
    QPainter p;
    draw::begin(p, image);
    drawDie(p, QRectF(3, 3, kSize - 9, kSize - 9), pips);
    return image;
}

// A die turning in the air: tilted, with motion streaks and faint pips.
QImage spin(int frame)
{
    QImage image = draw::canvas(kSize, kSize);
    QPainter p;
    draw::begin(p, image);
    p.translate(kSize / 2.0, kSize / 2.0);
    p.rotate(30.0 * frame + 15.0);
    const QRectF body(-22, -22, 44, 44);
    for (int trail = 3; trail >= 1; --trail) {
        p.save();
        p.rotate(-12.0 * trail);
        p.setPen(Qt::NoPen);
        p.setBrush(draw::withAlpha(kFace.darker(120), 40));
        p.drawRoundedRect(body, 9, 9);
        p.restore();
    }
    draw::die(p, body, 1 + 2 * frame, kFace, draw::withAlpha(kPip, 150));
    return image;
}

const bool registered = [] {
    const QString group = QStringLiteral("augenspitz");
    for (int pips = 0; pips <= 6; ++pips) {
        registerPicture(group, QStringLiteral("wurf%1.png").arg(pips),
                        [pips] { return face(pips); });
    }
    for (int frame = 0; frame < 3; ++frame) {
        registerPicture(group, QStringLiteral("dreh%1.png").arg(frame),
                        [frame] { return spin(frame); });
    }
    return true;
}();

} // namespace
