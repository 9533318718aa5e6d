// The best-players window: its paper background and its two buttons.
#include "Draw.h"
#include "Registry.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using namespace assets;

// The ten points alternate between the outer and inner radius, 36° (π/5) apart. Since y points
// down, i = 0 at -90° is straight up, and i = 1 lies at -54° on the inner radius.
QPainterPath star(const QPointF& centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF at = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0) {
            path.moveTo(at);
        } else {
            path.lineTo(at);
        }
    }
    path.closeSubpath();
    return path;
}

// A faint trophy beside the buttons, below the scores.
void trophy(QPainter& p, const QPointF& centre)
{
    // At alpha 30 the trophy is only a faint tint on the paper.
    const QColor ink(0x9a, 0x78, 0x3a, 30);
    p.save();
    // The cup coordinates are relative to the given centre. save and restore undo this translation
    // for the caller's painter.
    p.translate(centre);
    QPainterPath cup;
    cup.moveTo(-20, -30);
    cup.lineTo(20, -30);
    cup.cubicTo(20, -6, 12, 4, 4, 7);
    cup.lineTo(4, 16);
    cup.cubicTo(4, 20, 9, 22, 12, 24);
    cup.lineTo(-12, 24);
    cup.cubicTo(-9, 22, -4, 20, -4, 16);
    cup.lineTo(-4, 7);
    cup.cubicTo(-12, 4, -20, -6, -20, -30);
    cup.closeSubpath();
    // The foot is added as a second subpath under the stem, which ends at y 24.
    cup.addRoundedRect(QRectF(-17, 25, 34, 8), 2, 2);
    // Subtracting the star cuts it out of the cup, so it shows as a hole in the fill.
    cup = cup.subtracted(star(QPointF(0, -13), 9, 3.8));
    p.fillPath(cup, ink);

    // The handles are open curves, so they are stroked with a round-capped pen rather than filled.
    // The second moveTo starts the right-hand handle.
    QPainterPath handles;
    handles.moveTo(-19, -24);
    handles.cubicTo(-34, -24, -32, -4, -12, -2);
    handles.moveTo(19, -24);
    handles.cubicTo(34, -24, 32, -4, 12, -2);
    p.strokePath(handles, QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.restore();
}

// Warm paper with a faint grain and a few fibres; the same on every run.
QImage paper()
{
    QImage image = draw::grainyGradient(QSize(650, 450), QPointF(0, 0), QColor(0xfb, 0xf8, 0xf0),
                                        QPointF(0, 450), QColor(0xf1, 0xeb, 0xdc), 3.0, 1989);
    // The fixed seed 7 keeps the 260 fibres in the same places on every run.
    std::mt19937 engine(7);
    QPainter p;
    draw::begin(p, image);
    std::uniform_real_distribution<qreal> place(0.0, 1.0);
    for (int i = 0; i < 260; ++i) {
        const QPointF from(place(engine) * 650, place(engine) * 450);
        // The fibre direction spans -7 to 7 horizontally but only -3 to 3 vertically, so fibres
        // lie mostly flat.
        const QPointF along(place(engine) * 14 - 7, place(engine) * 6 - 3);
        // About half the fibres are light and half dark. The dark ones are much fainter (alpha 18
        // against 60).
        const bool light = place(engine) < 0.5;
        p.setPen(QPen(light ? QColor(255, 255, 255, 60) : QColor(0x8a, 0x78, 0x58, 18), 0.8));
        p.drawLine(from, from + along);
    }
    // The trophy is drawn after the fibres, so it lies over them.
    trophy(p, QPointF(288, 258));
    p.end();
    return image;
}

QImage closeButton()
{
    return draw::buttonImage(143, 33, QStringLiteral("Fenster schließen"), draw::sans(13, true),
                             draw::blueButton());
}

QImage clearButton()
{
    return draw::buttonImage(147, 35, QStringLiteral("Einträge löschen"), draw::sans(13, true),
                             draw::redButton());
}

const bool registered = [] {
    registerPicture("shell", "beste.png", paper);
    registerPicture("shell", "beste_ende.png", closeButton);
    registerPicture("shell", "beste_clear.png", clearButton);
    return true;
}();

} // namespace
