// The board's pictures: stone plates, the free mark, the diamond, the hint tiles and the
// two blinking arrows.
#include "Draw.h"
#include "Registry.h"

#include <QtMath>

namespace {

using namespace assets;

constexpr int kSeite = 100;

// A square stone plate with a bevel; raised when covered, sunken when open.
QImage platte(const QColor& oben, const QColor& unten, bool erhaben)
{
    // The canvas is given the lower colour. The raised and sunken looks differ only in the
    // gradient direction and in which edges get the light and the dark bevel: raised is light at
    // the top and left, sunken at the bottom and right.
    QImage image = draw::canvas(kSeite, kSeite, unten);
    QPainter p;
    draw::begin(p, image);
    const QRectF r(2, 2, kSeite - 4, kSeite - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(draw::vertical(r, erhaben ? oben : unten, erhaben ? unten : oben));
    p.drawRoundedRect(r, 8, 8);
    // The bevel is stronger on a raised plate (alpha 120 and 110) than on a sunken one (40 and
    // 60).
    const QColor hell(255, 255, 255, erhaben ? 120 : 40);
    const QColor dunkel(0, 0, 0, erhaben ? 110 : 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(erhaben ? hell : dunkel, 4));
    // Each 4-pixel bevel line runs from 6 to 94, stopping short of the corners so the lines of
    // adjacent edges do not cross.
    p.drawLine(QPointF(6, 4), QPointF(kSeite - 6, 4));
    p.drawLine(QPointF(4, 6), QPointF(4, kSeite - 6));
    p.setPen(QPen(erhaben ? dunkel : hell, 4));
    p.drawLine(QPointF(6, kSeite - 4), QPointF(kSeite - 6, kSeite - 4));
    p.drawLine(QPointF(kSeite - 4, 6), QPointF(kSeite - 4, kSeite - 6));
    p.setPen(QPen(QColor(20, 24, 40), 2));
    // The 2-pixel frame covers the outer two pixels on every side, over the ends of the bevel.
    p.drawRect(QRectF(0, 0, kSeite, kSeite).adjusted(1, 1, -1, -1));
    p.end();
    return image;
}

QImage bedeckt()
{
    return platte(QColor(118, 128, 160), QColor(70, 76, 108), true);
}

QImage offen()
{
    // An open hole is a sunken plate in dark colours, with four dust specks of radius 2.2 on top.
    QImage image = platte(QColor(36, 40, 60), QColor(22, 24, 38), false);
    QPainter p;
    draw::begin(p, image);
    // a few grains of dust in the empty hole
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 96, 130, 120));
    for (const QPointF at : {QPointF(30, 64), QPointF(62, 36), QPointF(70, 70), QPointF(40, 30)}) {
        p.drawEllipse(at, 2.2, 2.2);
    }
    p.end();
    return image;
}

// Covered, with a green ring and tick: known to hold no diamond.
QImage frei()
{
    // Built on the covered plate, so a free square keeps the raised look beneath its ring.
    QImage image = bedeckt();
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(QColor(30, 120, 60), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(200, 255, 210, 90));
    p.drawEllipse(QPointF(50, 50), 26, 26);
    // The tick is stroked twice: first 8 pixels wide in pale green, then 4 pixels wide in dark
    // green on top. This leaves a pale outline around a dark tick.
    p.setPen(QPen(QColor(240, 255, 240), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath haken;
    haken.moveTo(36, 52);
    haken.lineTo(46, 62);
    haken.lineTo(66, 38);
    p.setBrush(Qt::NoBrush);
    p.drawPath(haken);
    p.setPen(QPen(QColor(30, 120, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(haken);
    p.end();
    return image;
}

void funkeln(QPainter& p, const QPointF& at, qreal r)
{
    QPainterPath stern;
    // A four-pointed star. Each quadratic curve uses the centre as its control point, so the sides
    // bow inward. With r = 9 at (34, 26) the tips lie at (34, 17), (43, 26), (34, 35) and (25,
    // 26).
    stern.moveTo(at.x(), at.y() - r);
    stern.quadTo(at, QPointF(at.x() + r, at.y()));
    stern.quadTo(at, QPointF(at.x(), at.y() + r));
    stern.quadTo(at, QPointF(at.x() - r, at.y()));
    stern.quadTo(at, QPointF(at.x(), at.y() - r));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(stern);
}

// A brilliant-cut diamond, seen from the side, on an open plate.
QImage diamant()
{
    QImage image = platte(QColor(36, 40, 60), QColor(22, 24, 38), false);
    QPainter p;
    draw::begin(p, image);
    // A pale cyan glow of radius 46 that fades to transparent at its rim, drawn behind the stone.
    QRadialGradient schein(QPointF(50, 50), 46);
    schein.setColorAt(0, QColor(120, 220, 255, 120));
    schein.setColorAt(1, QColor(120, 220, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(schein);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    // a to d outline the top of the stone, with the flat top edge running from b to c at y = 22
    // and the girdle from a to d at y = 38. m1 and m2 mark the top facets, g1 to g3 lie on the
    // girdle, and spitze is the bottom point at (50, 84).
    const QPointF a(16, 38), b(30, 22), c(70, 22), d(84, 38), spitze(50, 84);
    const QPointF m1(40, 22), m2(60, 22), g1(36, 38), g2(50, 38), g3(64, 38);
    // Only the brush changes per facet. The pen set just below stays in force, so every facet gets
    // the same 1.2-pixel dark blue outline.
    const auto flaeche = [&p](std::initializer_list<QPointF> punkte, const QColor& farbe) {
        QPolygonF poly;
        for (const QPointF& q : punkte) {
            poly << q;
        }
        p.setBrush(farbe);
        p.drawPolygon(poly);
    };
    p.setPen(QPen(QColor(20, 80, 130), 1.2));
    // The first seven facets lie above the girdle and are lighter. The last four run down to the
    // point and are darker toward the right.
    flaeche({a, b, g1}, QColor(150, 225, 255));
    flaeche({b, m1, g1}, QColor(210, 245, 255));
    flaeche({m1, g2, g1}, QColor(120, 205, 245));
    flaeche({m1, m2, g2}, QColor(235, 252, 255));
    flaeche({m2, g3, g2}, QColor(140, 215, 250));
    flaeche({m2, c, g3}, QColor(190, 235, 255));
    flaeche({c, d, g3}, QColor(90, 180, 235));
    flaeche({a, g1, spitze}, QColor(70, 160, 225));
    flaeche({g1, g2, spitze}, QColor(130, 210, 250));
    flaeche({g2, g3, spitze}, QColor(60, 150, 215));
    flaeche({g3, d, spitze}, QColor(40, 120, 195));
    funkeln(p, QPointF(34, 26), 9);
    funkeln(p, QPointF(72, 52), 6);
    p.end();
    return image;
}

// A hint tile of 29 x 31: a light gold plaque with the number.
QImage zahl(int n)
{
    // Tiles exist for 0 to 10. Only 10, with two digits, gets the smaller 13-point font; the
    // others use 17.
    QImage image = draw::canvas(29, 31);
    QPainter p;
    draw::begin(p, image);
    // narrower than its tile, so the row slots, which stand closer than a tile's width,
    // do not cover each other
    const QRectF r(3.5, 1.5, 22, 27);
    p.setPen(QPen(QColor(120, 84, 20), 1));
    p.setBrush(draw::vertical(r, QColor(255, 236, 160), QColor(232, 180, 70)));
    p.drawRoundedRect(r, 5, 5);
    draw::text(p, r, QString::number(n), draw::sans(n == 10 ? 13 : 17, true), QColor(60, 30, 0),
               QColor(255, 250, 220, 200));
    p.end();
    return image;
}

// The arrow pointing left at the waiting button, or up at "Neues Spiel"; the second look
// a brighter one.
QImage pfeil(bool hoch, bool hell)
{
    // The path is always laid out pointing right in a 33 x 24 frame. For the upward arrow the
    // canvas is 24 x 33. Moving the origin to the bottom and rotating by -90 degrees maps a point
    // (x, y) to (y, 33 - x), so the tip near x = 32 ends up near the top.
    const int w = hoch ? 24 : 33;
    const int h = hoch ? 33 : 24;
    QImage image = draw::canvas(w, h);
    QPainter p;
    draw::begin(p, image);
    if (hoch) {
        p.translate(0, h);
        p.rotate(-90);
    } else {
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    const QPainterPath path = draw::arrowPath(QRectF(1, 1, 31, 22));
    p.setPen(QPen(QColor(90, 10, 10), 1.2));
    // The gradient rectangle is in the path's own coordinates. On the upward arrow, its
    // top-to-bottom run therefore becomes left-to-right across the image.
    p.fillPath(path, draw::vertical(QRectF(0, 0, 33, 24),
                                    hell ? QColor(255, 235, 80) : QColor(255, 120, 60),
                                    hell ? QColor(240, 150, 0) : QColor(200, 30, 20)));
    p.drawPath(path);
    p.end();
    return image;
}

const bool registered = [] {
    const QString g = QStringLiteral("funkelgrund");
    registerPicture(g, "platte0.png", offen);
    registerPicture(g, "platte1.png", bedeckt);
    registerPicture(g, "platte2.png", frei);
    registerPicture(g, "diamant.png", diamant);
    for (int n = 0; n <= 10; ++n) {
        // One tile for each number from 0 to 10.
        registerPicture(g, QStringLiteral("zahl%1.png").arg(n), [n] { return zahl(n); });
    }
    for (int i = 0; i < 2; ++i) {
        // i is turned into the bool hell: 0 gives the plain look and 1 the brighter one.
        registerPicture(g, QStringLiteral("pfeil%1.png").arg(i), [i] { return pfeil(false, i); });
        registerPicture(g, QStringLiteral("pfeilhoch%1.png").arg(i),
                        [i] { return pfeil(true, i); });
    }
    return true;
}();

} // namespace
