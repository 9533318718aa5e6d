// The picture buttons, the arrows and the plates of the credit digits.
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

// Starts from the red style and replaces only the top, bottom and border colours, so every other
// field of the red style, such as the text colours, carries over to the green buttons.
draw::ButtonStyle gruen()
{
    draw::ButtonStyle s = draw::redButton();
    s.top = QColor(40, 150, 70);
    s.bottom = QColor(12, 80, 32);
    s.border = QColor(8, 50, 20);
    return s;
}

QImage knopf(int width, int height, const char* text, const draw::ButtonStyle& style)
{
    // The font size is 45% of the button height, so the 36-pixel buttons get 16.2 and the 26-pixel
    // "Hier" button 11.7. The label is read as UTF-8 because the captions contain umlauts such as
    // in "Würfeln".
    return draw::buttonImage(width, height, QString::fromUtf8(text),
                             draw::sans(height * 0.45, true), style);
}

QImage arrow(bool pointsLeft, const QColor& light, const QColor& dark)
{
    // The path is laid out pointing right in a 33 x 24 frame. For pointsLeft the painter first
    // moves the origin to the right edge and then mirrors x, so a point at x lands at 33 - x. The
    // translate must come before the scale, or the mirrored arrow would fall off the canvas.
    QImage image = draw::canvas(33, 24);
    QPainter p;
    draw::begin(p, image);
    if (pointsLeft) {
        p.translate(33, 0);
        p.scale(-1, 1);
    }
    const QPainterPath path = draw::arrowPath(QRectF(2.5, 1.5, 28, 21));
    // The shadow is filled before the arrow, so the arrow covers all of it except a sliver offset
    // by (1, 1.2). The path spans 2.5 to 30.5 across and 1.5 to 22.5 down, so even the shifted
    // shadow stays inside the 33 x 24 canvas.
    p.fillPath(path.translated(1, 1.2), QColor(0, 0, 0, 70));
    p.fillPath(path, draw::vertical(path.boundingRect(), light, dark));
    // The outline is stroked after the gradient fill, so the rim sits on top of the fill's edge.
    p.setPen(QPen(QColor(20, 30, 90), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return image;
}

// A brass plate with a caption on the left and a pale window for two digits on the right.
QImage plate(int width, int height, const QRect& window, qreal captionSize)
{
    QImage image = draw::canvas(width, height);
    QPainter p;
    draw::begin(p, image);
    // The body is inset by half a pixel so that the 1-pixel pen falls on whole pixels and stays
    // sharp.
    const QRectF body(0.5, 0.5, width - 1.0, height - 1.0);
    QLinearGradient brass(body.topLeft(), body.bottomLeft());
    brass.setColorAt(0.0, QColor(246, 220, 140));
    brass.setColorAt(0.5, QColor(212, 172, 80));
    brass.setColorAt(1.0, QColor(160, 120, 44));
    p.setPen(QPen(QColor(96, 68, 20), 1.0));
    p.setBrush(brass);
    p.drawRoundedRect(body, 5, 5);
    p.setPen(QPen(QColor(120, 90, 30), 1.0));
    p.setBrush(QColor(250, 248, 236));
    // The window rectangle is in whole pixels and is widened by half a pixel on each side, so its
    // 1-pixel rim lies just around the pale area the caller passes in.
    p.drawRoundedRect(QRectF(window).adjusted(-0.5, -0.5, 0.5, 0.5), 3, 3);
    // The caption runs from x = 6 to 4 pixels short of the window. For guthaben.png the window
    // starts at 106, so the caption gets 96 pixels; for guthaben_klein.png it starts at 58,
    // leaving 48.
    draw::text(p, QRectF(6, 0, window.left() - 10, height), QStringLiteral("Guthaben"),
               draw::sans(captionSize, true), QColor(70, 44, 8), QColor(255, 240, 190, 180));
    return image;
}

// Runs during static initialisation of this file. Each add passes a maker lambda, so a picture is
// drawn only when its maker is called, not here.
const bool registered = [] {
    const QString group = QStringLiteral("augenspitz");
    // maker is a generic parameter, so each lambda reaches registerPicture with its own type.
    // group is captured by reference and used only while this initialiser runs.
    const auto add = [&group](const char* file, auto maker) {
        registerPicture(group, QString::fromLatin1(file), maker);
    };
    add("neues_spiel.png", [] { return knopf(150, 36, "Neues Spiel", draw::blueButton()); });
    add("wuerfeln.png", [] { return knopf(200, 36, "Würfeln", draw::redButton()); });
    add("naechster_level.png", [] { return knopf(200, 36, "Nächster Level", draw::blueButton()); });
    add("beenden.png", [] { return knopf(110, 36, "Beenden", draw::steelButton()); });
    add("beste.png", [] { return knopf(130, 34, "Beste Spieler", gruen()); });
    add("auswahl.png", [] { return knopf(60, 26, "Hier", draw::steelButton()); });
    add("hilfe.png", [] { return knopf(96, 36, "Hilfe", draw::steelButton()); });
    add("hilfe_gruen.png", [] { return knopf(96, 36, "Hilfe", gruen()); });
    add("info.png", [] { return knopf(96, 36, "Info", draw::steelButton()); });
    add("info_gruen.png", [] { return knopf(96, 36, "Info", gruen()); });
    add("pfeil_links0.png", [] { return arrow(true, QColor(120, 170, 255), QColor(20, 60, 200)); });
    add("pfeil_links1.png",
        [] { return arrow(true, QColor(255, 246, 150), QColor(246, 190, 20)); });
    add("pfeil_rechts1.png",
        [] { return arrow(false, QColor(120, 170, 255), QColor(20, 60, 200)); });
    // Both plates are 150 or 100 wide and their 38-pixel windows end at 144 and 96, leaving a 6-
    // or 4-pixel brass margin on the right.
    add("guthaben.png", [] { return plate(150, 34, QRect(106, 3, 38, 28), 15); });
    add("guthaben_klein.png", [] { return plate(100, 32, QRect(58, 2, 38, 28), 10.5); });
    return true;
}();

} // namespace
