// The main window's pictures: background, buttons, player-mode pictures, score plates,
// the key caps of the key-help window and the icon.
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

const QColor kGelb(255, 214, 40);

// The picture is 1000 x 800. At the end it is converted to RGB32, which drops the alpha channel,
// so the background is delivered opaque.
QImage background()
{
    QImage image = draw::grainyGradient(QSize(1000, 800), QPointF(0, 0), QColor(26, 12, 58),
                                        QPointF(600, 800), QColor(4, 4, 18), 0, 12);
    QPainter p;
    draw::begin(p, image);
    // A faint trail of dots across the left column.
    p.setPen(Qt::NoPen);
    // There are 14 dots at x = 12, 27, … 207. Alpha rises by 6 per dot, from 40 to 118, so the
    // trail brightens from left to right.
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(255, 225, 200, 40 + i * 6));
        p.drawEllipse(QPointF(12 + i * 15, 86), 2, 2);
    }
    QFont titel = draw::sans(30, true);
    titel.setItalic(true);
    const QRectF feld(8, 18, 214, 54);
    // The shadow copy is drawn 2 px right and 3 px down in translucent black. It is drawn before
    // the gradient fill, so the fill lands on top of it.
    draw::text(p, feld.translated(2, 3), QStringLiteral("Knusperjagd"), titel,
               QColor(0, 0, 0, 160));
    // The gradient runs from y 22 to y 66, about the height of the title field (18 to 72). The
    // letters go from pale yellow at the top to orange at the bottom.
    QLinearGradient g(0, 22, 0, 66);
    g.setColorAt(0, QColor(255, 245, 150));
    g.setColorAt(1, QColor(255, 170, 0));
    QPainterPath schrift;
    // addText puts the baseline at y = 0, so the path lies above the origin. The next lines move
    // its bounding box centre onto the field centre at (115, 45), so the filled outline sits on
    // the shadow text's field.
    schrift.addText(0, 0, titel, QStringLiteral("Knusperjagd"));
    const QRectF b = schrift.boundingRect();
    schrift.translate(feld.center() - b.center());
    p.fillPath(schrift, g);
    p.setPen(QPen(QColor(150, 60, 0), 1.0));
    // The brown outline is stroked after the fill, so its full width stays visible over the
    // gradient.
    p.drawPath(schrift);
    // A pale plate under the info line, whose text is dark blue.
    QPainterPath info;
    // The half-pixel origin with whole-number size puts the 1-pixel border on pixel centres.
    info.addRoundedRect(QRectF(209.5, 539.5, 443, 53), 8, 8);
    p.fillPath(info,
               draw::vertical(info.boundingRect(), QColor(236, 238, 250), QColor(200, 206, 232)));
    p.setPen(QPen(QColor(120, 130, 200), 1));
    p.drawPath(info);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The style starts from the blue button style. With hell set, it swaps five colours for a gold
// set, and all other fields keep the blue values.
draw::ButtonStyle knopfStil(bool hell)
{
    draw::ButtonStyle s = draw::blueButton();
    if (hell) {
        s.top = QColor(255, 236, 120);
        s.bottom = QColor(230, 150, 0);
        s.border = QColor(120, 60, 0);
        s.text = QColor(60, 20, 0);
        s.textShadow = QColor(255, 250, 200, 160);
    }
    return s;
}

// The default font is 17 bold. The 96-pixel-wide Hilfe and Info buttons pass 15 so their labels
// fit.
QImage knopf(int w, int h, const QString& text, bool hell = false, qreal schrift = 17)
{
    return draw::buttonImage(w, h, text, draw::sans(schrift, true), knopfStil(hell));
}

// A score plate: caption on the left, a dark well on the right for the yellow number.
QImage platte(const QString& text)
{
    // The plate is 191 x 42. The caption gets x 6 to 102, and the well runs from x 104 to 184 and
    // y 7 to 35, leaving a 7-pixel margin to the right and below.
    QImage image = draw::canvas(191, 42);
    QPainter p;
    draw::begin(p, image);
    QPainterPath rand;
    rand.addRoundedRect(QRectF(0.5, 0.5, 190, 41), 8, 8);
    QLinearGradient g(0, 0, 0, 42);
    g.setColorAt(0, QColor(70, 60, 150));
    g.setColorAt(1, QColor(30, 20, 80));
    p.fillPath(rand, g);
    p.setPen(QPen(QColor(140, 150, 255), 1));
    p.drawPath(rand);
    const QRect well(104, 7, 80, 28);
    // The well is filled black before sunkenWell draws its edge, so the number stands on black.
    p.fillRect(well, Qt::black);
    draw::sunkenWell(p, well, QColor(60, 50, 130));
    draw::text(p, QRectF(6, 0, 96, 42), text, draw::sans(16, true), kGelb, QColor(0, 0, 0, 180));
    p.end();
    return image;
}

QImage spielerBild(const QString& text, bool aktiv)
{
    // The rect is 31 high and its corner radius is 15, so both ends are almost semicircles.
    QImage image = draw::canvas(145, 32);
    QPainter p;
    draw::begin(p, image);
    QPainterPath rand;
    rand.addRoundedRect(QRectF(0.5, 0.5, 144, 31), 15, 15);
    // The active picture gets a gold gradient and a solid brown border. The inactive one gets a
    // flat dark fill and a dashed border.
    if (aktiv) {
        QLinearGradient g(0, 0, 0, 32);
        g.setColorAt(0, QColor(255, 236, 120));
        g.setColorAt(1, QColor(225, 150, 0));
        p.fillPath(rand, g);
        p.setPen(QPen(QColor(130, 70, 0), 1));
    } else {
        p.fillPath(rand, QColor(40, 34, 90));
        p.setPen(QPen(QColor(120, 120, 200), 1, Qt::DashLine));
    }
    p.drawPath(rand);
    // A little figure as the marker.
    p.setPen(Qt::NoPen);
    p.setBrush(aktiv ? QColor(60, 20, 0) : QColor(150, 150, 210));
    // Qt pie angles are in sixteenths of a degree. The span runs from 35° to 325°, which leaves a
    // 70° mouth centred on 0°, the right side.
    p.drawPie(QRectF(8, 7, 18, 18), 35 * 16, 290 * 16);
    // The text area starts at x 30, right of the marker, which spans x 8 to 26.
    draw::text(p, QRectF(30, 0, 112, 32), text, draw::sans(15, true),
               aktiv ? QColor(60, 20, 0) : QColor(200, 200, 240));
    p.end();
    return image;
}

QImage taste(const QString& text, qreal schrift = 15)
{
    // The grey cap is 42 x 38, and the face is 34 x 29 starting at y 3. That leaves 3 pixels of
    // cap above the face and 7 below, so the key's lower edge looks thicker.
    QImage image = draw::canvas(44, 40);
    QPainter p;
    draw::begin(p, image);
    QPainterPath kappe;
    kappe.addRoundedRect(QRectF(1, 1, 42, 38), 6, 6);
    p.fillPath(kappe, QColor(120, 120, 130));
    QPainterPath oben;
    oben.addRoundedRect(QRectF(5, 3, 34, 29), 5, 5);
    QLinearGradient g(0, 3, 0, 32);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(200, 200, 210));
    p.fillPath(oben, g);
    draw::text(p, QRectF(5, 3, 34, 29), text, draw::sans(schrift, true), QColor(30, 30, 40));
    p.end();
    return image;
}

QImage pfeilTaste(qreal winkel)
{
    // The key is drawn with empty text, and then the arrow is painted on top.
    QImage image = taste(QString());
    QPainter p;
    draw::begin(p, image);
    // The face spans x 5 to 39 and y 3 to 32, so (22, 17.5) is its centre. Rotation therefore
    // turns the arrow about the middle of the face.
    p.translate(22, 17.5);
    // With y growing downward, positive angles turn clockwise on screen. So -90 is a quarter turn
    // counter-clockwise from the 0° arrow, and 180 is a half turn.
    p.rotate(winkel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    // The arrow's 20 x 14 box is centred on the origin, which is the face centre.
    p.drawPath(draw::arrowPath(QRectF(-10, -7, 20, 14)));
    p.end();
    return image;
}

QImage icon()
{
    QImage image = draw::canvas(64, 64);
    QPainter p;
    draw::begin(p, image);
    QPainterPath bg;
    bg.addRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
    p.fillPath(bg, QColor(18, 12, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(kGelb);
    // This is the same 290° pie as the player marker, at 36 pixels. Its centre is (26, 32) and its
    // right edge is at x 44, so the dot at (50, 32) sits just ahead of the mouth.
    p.drawPie(QRectF(8, 14, 36, 36), 35 * 16, 290 * 16);
    p.setBrush(QColor(255, 225, 200));
    p.drawEllipse(QPointF(50, 32), 4, 4);
    p.end();
    return image;
}

// The lambda runs once, while this file's globals are initialised, and registers every picture
// together with the function that draws it. The bool only holds that result.
const bool registered = [] {
    registerPicture("knusperjagd", "hintergrund.png", background);
    // Only the new-game button uses the gold style.
    registerPicture("knusperjagd", "neues_spiel.png",
                    [] { return knopf(191, 42, "Neues Spiel", true); });
    registerPicture("knusperjagd", "beenden.png", [] { return knopf(141, 42, "Beenden"); });
    registerPicture("knusperjagd", "hilfe.png", [] { return knopf(96, 42, "Hilfe", false, 15); });
    registerPicture("knusperjagd", "info.png", [] { return knopf(96, 42, "Info", false, 15); });
    registerPicture("knusperjagd", "rekord.png", [] { return platte("Rekord"); });
    registerPicture("knusperjagd", "punkte.png", [] { return platte("Punkte"); });
    registerPicture("knusperjagd", "ein_spieler.png",
                    [] { return spielerBild("Ein Spieler", false); });
    registerPicture("knusperjagd", "ein_spieler_aktiv.png",
                    [] { return spielerBild("Ein Spieler", true); });
    registerPicture("knusperjagd", "zwei_spieler.png",
                    [] { return spielerBild("Zwei Spieler", false); });
    registerPicture("knusperjagd", "zwei_spieler_aktiv.png",
                    [] { return spielerBild("Zwei Spieler", true); });
    registerPicture("knusperjagd", "taste_oben.png", [] { return pfeilTaste(-90); });
    registerPicture("knusperjagd", "taste_rechts.png", [] { return pfeilTaste(0); });
    registerPicture("knusperjagd", "taste_links.png", [] { return pfeilTaste(180); });
    registerPicture("knusperjagd", "taste_esc.png", [] { return taste("Esc", 13); });
    registerPicture("knusperjagd", "taste_f1.png", [] { return taste("F1"); });
    registerPicture("knusperjagd", "taste_p.png", [] { return taste("P"); });
    registerPicture("knusperjagd", "icon.png", icon);
    return true;
}();

} // namespace
