// The board, the count pictures, the start arrow and the icon of the 4x4 number puzzle.
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

// The board: a dark wooden tray in which the sixteen cells sit, with a wider groove
// between the 2 x 2 boxes.
QImage brett()
{
    // A 181 × 183 tray with a vertical brown gradient and a 1 px dark rim.
    QImage image = draw::canvas(181, 183);
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(QColor(40, 24, 10), 1.0));
    p.setBrush(draw::vertical(QRectF(0, 0, 181, 183), QColor(120, 78, 40), QColor(78, 46, 20)));
    p.drawRoundedRect(QRectF(0.5, 0.5, 180, 182), 4, 4);
    // Cells are 43 px, but neighbours in a box start 42 px apart, so they share one pixel. Across
    // boxes the gap is 5 px: columns 87..92 and rows 89..94. The gold lines run down the middle of
    // these grooves, at 89.5 and 91.5.
    const int spalten[] = {2, 44, 92, 134};
    const int reihen[] = {4, 46, 94, 136};
    for (int x : spalten) {
        for (int y : reihen) {
            draw::sunkenWell(p, QRect(x, y, 43, 43), QColor(96, 60, 28));
        }
    }
    p.setPen(QPen(QColor(236, 200, 120), 1.5));
    p.drawLine(QPointF(89.5, 3), QPointF(89.5, 180));
    p.drawLine(QPointF(2, 91.5), QPointF(179, 91.5));
    p.end();
    return image;
}

// Draws a count picture such as "5  Zahlen". The chosen version (gewaehlt) uses the red style and
// adds a gold tick at its left end; the other uses the steel style.
QImage anzahl(int n, bool gewaehlt)
{
    const QString text = QString::number(n) + QStringLiteral("  Zahlen");
    draw::ButtonStyle stil = gewaehlt ? draw::redButton() : draw::steelButton();
    QImage image = draw::buttonImage(145, 32, text, draw::sans(16, true), stil);
    if (gewaehlt) {
        QPainter p;
        draw::begin(p, image);
        p.setPen(QPen(QColor(255, 240, 150), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick runs from (10, 16) down to (15, 22) and up to (24, 9), inside the 32 px tall
        // button.
        p.drawPolyline(QPolygonF({QPointF(10, 16), QPointF(15, 22), QPointF(24, 9)}));
        p.end();
    }
    return image;
}

// The start arrow points up at "Neues Spiel"; its second picture is lighter.
QImage pfeil(bool hell)
{
    QImage image = draw::canvas(24, 33);
    QPainter p;
    draw::begin(p, image);
    const QPainterPath path = draw::upArrowPath(QRectF(1.5, 1.5, 21, 30), 12.5, 8);
    // hell picks yellow over orange. The outline is the colour darkened and the fill fades from a
    // lighter tone at the top.
    const QColor farbe = hell ? QColor(255, 226, 60) : QColor(232, 96, 20);
    p.setPen(QPen(farbe.darker(180), 1.0));
    p.setBrush(draw::vertical(QRectF(0, 0, 24, 33), farbe.lighter(125), farbe));
    p.drawPath(path);
    p.end();
    return image;
}

// Four cells of a box with the digits 1 to 4.
QImage icon()
{
    QImage image = draw::canvas(64, 64);
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(QColor(40, 24, 10), 1.5));
    p.setBrush(QColor(110, 70, 34));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 6, 6);
    const QColor fuellung[] = {QColor(224, 224, 224), QColor(255, 255, 192), QColor(128, 255, 128),
                               QColor(255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so cell 3 is (33, 33, 26, 26), leaving a 2 px
        // gap between cells.
        const QRectF zelle(5 + (i % 2) * 28, 5 + (i / 2) * 28, 26, 26);
        p.setPen(Qt::NoPen);
        p.setBrush(fuellung[i]);
        p.drawRoundedRect(zelle, 3, 3);
        draw::text(p, zelle, QString::number(i + 1), draw::sans(20, true), QColor(16, 16, 64));
    }
    p.end();
    return image;
}

const bool registered = [] {
    const QString g = QStringLiteral("ziffernhof");
    registerPicture(g, "brett.png", brett);
    registerPicture(g, "icon.png", icon);
    registerPicture(g, "pfeil0.png", [] { return pfeil(false); });
    registerPicture(g, "pfeil1.png", [] { return pfeil(true); });
    // Registers zahl_4..zahl_8 and wahl_4..wahl_8, one plain and one chosen picture for each
    // count.
    for (int n = 4; n <= 8; ++n) {
        registerPicture(g, QStringLiteral("zahl_%1.png").arg(n), [n] { return anzahl(n, false); });
        registerPicture(g, QStringLiteral("wahl_%1.png").arg(n), [n] { return anzahl(n, true); });
    }
    return true;
}();

} // namespace
