// The background of the main window, as much of it as the client area shows: a green
// garden ground with a cream frame, the
// four painted buttons on the left, a well for the board and a pad under the counts.
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

struct Knopf {
    QRect rect;
    const char* text;
    draw::ButtonStyle stil;
};

void polster(QPainter& p, const QRectF& rect, const QColor& farbe)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 0, 45));
    p.drawRoundedRect(rect.translated(0, 2), 9, 9);
    p.setBrush(farbe);
    p.setPen(QPen(QColor(60, 100, 50, 160), 1.0));
    p.drawRoundedRect(rect, 9, 9);
}

QImage hintergrund()
{
    QImage image = draw::grainyGradient(QSize(589, 325), QPointF(0, 0), QColor(150, 200, 120),
                                        QPointF(600, 330), QColor(78, 140, 70), 0.0, 11);
    QPainter p;
    draw::begin(p, image);
    // The frame of the client area, 589 x 325.
    p.setPen(QPen(QColor(244, 236, 206), 5.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 582, 318), 10, 10);
    p.setPen(QPen(QColor(60, 96, 48), 1.0));
    p.drawRoundedRect(QRectF(6.5, 6.5, 576, 312), 8, 8);

    polster(p, QRectF(8, 86, 206, 206), QColor(250, 246, 226, 200));   // the buttons
    polster(p, QRectF(222, 76, 197, 199), QColor(40, 70, 40, 150));    // the board
    polster(p, QRectF(416, 62, 162, 206), QColor(250, 246, 226, 170)); // the counts
    polster(p, QRectF(180, 280, 355, 38), QColor(250, 246, 226, 215)); // the status line

    const QFont schrift = draw::sans(17, true);
    const Knopf knoepfe[] = {
        {QRect(14, 96, 191, 39), "Alles richtig?", draw::blueButton()},
        {QRect(22, 148, 187, 35), "Lösung zeigen", draw::steelButton()},
        {QRect(26, 200, 183, 35), "Neues Spiel", draw::blueButton()},
        {QRect(18, 248, 129, 37), "Beenden", draw::redButton()},
    };
    for (const Knopf& k : knoepfe) {
        draw::button(p, k.rect, QString::fromUtf8(k.text), schrift, k.stil);
    }
    p.end();
    // Opaque, so that it loads as a plain picture without an alpha channel.
    return image.convertToFormat(QImage::Format_RGB32);
}

const bool registered = [] {
    registerPicture(QStringLiteral("ziffernhof"), "hintergrund.png", hintergrund);
    return true;
}();

} // namespace
