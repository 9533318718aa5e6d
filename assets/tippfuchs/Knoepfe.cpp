// The picture buttons Hilfe, Info and Beenden, each with its symbol, and their pressed look.
#include "Draw.h"
#include "Registry.h"

#include <functional>

namespace {

using namespace assets;

// Height of every button picture. The body takes 37 of it, which leaves room for the one-pixel
// press shift and the drop shadow.
constexpr int kHoehe = 42;

// A rounded plum button; pressed, it turns green and sinks by a pixel.
void koerper(QPainter& p, const QRectF& body, bool gedrueckt)
{
    // One path serves both the gradient fill and the outline at the end, so the two match exactly.
    QPainterPath path;
    path.addRoundedRect(body, 8, 8);
    p.setPen(Qt::NoPen);
    // Pressed, the shadow halves in strength and offset (60 to 30, 1.6 to 0.8), so the button
    // looks closer to the ground.
    p.setBrush(QColor(0, 0, 0, gedrueckt ? 30 : 60));
    p.drawRoundedRect(body.translated(0, gedrueckt ? 0.8 : 1.6), 8, 8);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (gedrueckt) {
        fill.setColorAt(0.0, QColor(24, 92, 40));
        fill.setColorAt(1.0, QColor(76, 172, 90));
    } else {
        fill.setColorAt(0.0, QColor(206, 84, 110));
        fill.setColorAt(0.5, QColor(160, 38, 72));
        fill.setColorAt(1.0, QColor(112, 20, 48));
    }
    p.fillPath(path, fill);
    // Only the raised button gets the gloss over its top 42%; the pen is still NoPen here, so the
    // gloss has no outline.
    if (!gedrueckt) {
        const QRectF oben(body.left() + 3, body.top() + 2, body.width() - 6, body.height() * 0.42);
        p.setBrush(draw::vertical(oben, QColor(255, 255, 255, 110), QColor(255, 255, 255, 10)));
        p.drawRoundedRect(oben, 6, 6);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gedrueckt ? QColor(10, 50, 20) : QColor(70, 8, 28), 1.2));
    p.drawPath(path);
}

// A round badge at the left end of the button with its symbol drawn in it.
void plakette(QPainter& p, const QPointF& mitte, const std::function<void(QPainter&)>& symbol)
{
    // Badge of radius 12.5. The symbol draws with the origin at the badge centre, and the restore
    // removes that translation before the text is drawn.
    p.setPen(QPen(QColor(90, 20, 40), 1.0));
    p.setBrush(QColor(255, 246, 226));
    p.drawEllipse(mitte, 12.5, 12.5);
    p.save();
    p.translate(mitte);
    symbol(p);
    p.restore();
}

QImage knopf(int breite, const QString& text, bool gedrueckt,
             const std::function<void(QPainter&)>& symbol)
{
    QImage image = draw::canvas(breite, kHoehe);
    QPainter p;
    draw::begin(p, image);
    // Pressed, the whole body moves down one pixel. Its height of 37 puts the pressed bottom at
    // 39.5 and keeps the shadow within the 42 rows.
    const QRectF body =
        QRectF(1.5, 1.5, breite - 3.0, kHoehe - 5.0).translated(0, gedrueckt ? 1 : 0);
    koerper(p, body, gedrueckt);
    // With the body's left edge at 1.5, the badge centre is at 19.5 and its right edge at 32, just
    // left of the text box, which starts at 33.5.
    plakette(p, QPointF(body.left() + 18, body.center().y()), symbol);
    const QRectF textRect(body.left() + 32, body.top(), body.width() - 36, body.height());
    draw::text(p, textRect, text, draw::sans(16, true), QColor(255, 250, 240),
               gedrueckt ? QColor(0, 30, 10, 160) : QColor(60, 0, 20, 200));
    p.end();
    return image;
}

void fragezeichen(QPainter& p)
{
    draw::text(p, QRectF(-12, -13, 24, 26), QStringLiteral("?"), draw::sans(20, true),
               QColor(30, 80, 170));
}

void infoZeichen(QPainter& p)
{
    draw::text(p, QRectF(-12, -13, 24, 26), QStringLiteral("i"), draw::sans(20, true),
               QColor(30, 80, 170));
}

void kreuz(QPainter& p)
{
    p.setPen(QPen(QColor(205, 24, 24), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-5.5, -5.5), QPointF(5.5, 5.5));
    p.drawLine(QPointF(-5.5, 5.5), QPointF(5.5, -5.5));
}

// Only Hilfe and Info get pressed pictures. Beenden is drawn raised only, 136 wide for its longer
// word.
const bool registered = [] {
    const QString g = QStringLiteral("tippfuchs");
    registerPicture(g, "hilfe.png", [] { return knopf(96, "Hilfe", false, fragezeichen); });
    registerPicture(g, "hilfe_gruen.png", [] { return knopf(96, "Hilfe", true, fragezeichen); });
    registerPicture(g, "info.png", [] { return knopf(96, "Info", false, infoZeichen); });
    registerPicture(g, "info_gruen.png", [] { return knopf(96, "Info", true, infoZeichen); });
    registerPicture(g, "beenden.png", [] { return knopf(136, "Beenden", false, kreuz); });
    return true;
}();

} // namespace
