// The plates of the tries and the two rows, the answer arrows, the entry arrow and
// the icon.
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

// Height shared by the plate pictures; platte sizes its body from it, so the tries plate and both
// row plates stay the same height.
constexpr int kHoehe = 42;
const QColor kGruen(22, 150, 52);
const QColor kRot(214, 30, 36);

// Draws an up-arrow from upArrowPath, or, with nachUnten, the same arrow mirrored inside box.
// Translating by top plus bottom and scaling y by -1 maps y to top + bottom - y, so in the box
// 6..36 the tip at 6 lands at 36 and the arrow keeps its box. The restore at the end undoes the
// mirror.
void pfeilMalen(QPainter& p, const QRectF& box, const QColor& farbe, bool nachUnten)
{
    p.save();
    if (nachUnten) {
        p.translate(0, box.top() + box.bottom());
        p.scale(1, -1);
    }
    // The head takes the upper half of the box and the shaft 40% of its width; the row arrow box
    // of 26 x 30 gets a 15-high head and a 10.4-wide shaft.
    const QPainterPath path = draw::upArrowPath(box, box.height() * 0.5, box.width() * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow moves by -1.2 in the mirrored frame, which is +1.2 on the canvas, so up and down
    // arrows both cast it down and to the right.
    p.drawPath(path.translated(1.2, nachUnten ? -1.2 : 1.2));
    QLinearGradient fill(box.topLeft(), box.topRight());
    fill.setColorAt(0.0, farbe.lighter(135));
    fill.setColorAt(1.0, farbe.darker(125));
    p.setBrush(fill);
    p.setPen(QPen(farbe.darker(190), 1.0));
    p.drawPath(path);
    p.restore();
}

// A rounded plate with a sunken pale window for the digits at fenster.
void platte(QPainter& p, int breite, const QRect& fenster)
{
    const QRectF body(1.5, 1.5, breite - 3.0, kHoehe - 4.0);
    draw::plate(p, body,
                {.top = QColor(255, 250, 236),
                 .bottom = QColor(236, 214, 190),
                 .border = QColor(140, 70, 60),
                 .borderWidth = 1.2,
                 .radius = 7,
                 .shadowAlpha = 45});
    // The window is filled before sunkenWell, whose rings are drawn from fenster grown by one and
    // two pixels; filling afterwards would paint over part of them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 253, 244));
    p.drawRect(fenster);
    draw::sunkenWell(p, fenster, QColor(214, 190, 170));
}

QImage versuche()
{
    QImage image = draw::canvas(191, kHoehe);
    QPainter p;
    draw::begin(p, image);
    platte(p, 191, QRect(128, 6, 50, 32));
    draw::text(p, QRectF(8, 2, 116, 36), QStringLiteral("Versuche"), draw::sans(19, true),
               QColor(50, 40, 120), QColor(255, 255, 255, 200));
    p.end();
    return image;
}

QImage reihe(const QRect& fenster, const QColor& farbe, bool nachUnten)
{
    QImage image = draw::canvas(133, kHoehe);
    QPainter p;
    draw::begin(p, image);
    platte(p, 133, fenster);
    pfeilMalen(p, QRectF(14, 6, 26, 30), farbe, nachUnten);
    p.end();
    return image;
}

QImage antwort(const QColor& farbe, bool nachUnten)
{
    QImage image = draw::canvas(48, 48);
    QPainter p;
    draw::begin(p, image);
    pfeilMalen(p, QRectF(4, 2, 40, 43), farbe, nachUnten);
    p.end();
    return image;
}

// The small arrow over the entry place that the next digit takes.
QImage eingabePfeil()
{
    QImage image = draw::canvas(23, 22);
    QPainter p;
    draw::begin(p, image);
    const QPainterPath path = draw::polygonPath({{2, 4}, {21, 4}, {11.5, 19}});
    p.setPen(QPen(QColor(20, 40, 120), 1.0));
    p.setBrush(draw::vertical(QRectF(2, 4, 19, 15), QColor(90, 140, 230), QColor(30, 70, 170)));
    p.drawPath(path);
    p.end();
    return image;
}

// A fox's head in front of a question mark.
QImage icon()
{
    QImage image = draw::canvas(64, 64);
    QPainter p;
    draw::begin(p, image);
    // The question mark is drawn first, so the head drawn after it covers its left part.
    draw::text(p, QRectF(30, -4, 34, 44), QStringLiteral("?"), draw::sans(40, true),
               QColor(40, 90, 200), QColor(255, 255, 255, 200));
    const QColor fell(232, 110, 28);
    const QPainterPath kopf =
        draw::polygonPath({{6, 14}, {20, 24}, {36, 24}, {50, 14}, {46, 38}, {28, 60}, {10, 38}});
    p.setPen(QPen(QColor(120, 50, 10), 1.5));
    p.setBrush(draw::vertical(QRectF(6, 14, 44, 46), fell.lighter(115), fell.darker(115)));
    p.drawPath(kopf);
    const QPainterPath wangen =
        draw::polygonPath({{12, 38}, {22, 42}, {28, 58}, {34, 42}, {44, 38}, {28, 60}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 232));
    p.drawPath(wangen);
    p.setBrush(QColor(30, 20, 10));
    p.drawEllipse(QPointF(20, 34), 2.6, 2.6);
    p.drawEllipse(QPointF(36, 34), 2.6, 2.6);
    p.drawEllipse(QPointF(28, 57), 3.0, 2.4);
    p.end();
    return image;
}

// Registers the pictures when the static initialiser runs. kleiner gets the green downward arrow
// with a 72-wide window and groesser the red upward arrow with a 60-wide one. The answer arrows
// gross and klein reuse the same colours and directions.
const bool registered = [] {
    const QString g = QStringLiteral("tippfuchs");
    registerPicture(g, "versuche.png", versuche);
    registerPicture(g, "kleiner.png", [] { return reihe(QRect(53, 6, 72, 32), kGruen, true); });
    registerPicture(g, "groesser.png", [] { return reihe(QRect(63, 6, 60, 32), kRot, false); });
    registerPicture(g, "gross.png", [] { return antwort(kRot, false); });
    registerPicture(g, "klein.png", [] { return antwort(kGruen, true); });
    registerPicture(g, "pfeil.png", eingabePfeil);
    registerPicture(g, "icon.png", icon);
    return true;
}();

} // namespace
