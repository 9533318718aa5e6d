// Buttons, display plates and arrows of the stone-group puzzle. Every picture has the
// size of the control that shows it (15 twips to a pixel).
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

const QColor kPlateTop(0x2a, 0x3a, 0x78);
const QColor kPlateBottom(0x12, 0x1a, 0x44);
const QColor kGold(0xe0, 0xb8, 0x4c);
const QColor kWell(0xf4, 0xf1, 0xe6);

draw::ButtonStyle gruen()
{
    return {QColor(0x7c, 0xd0, 0x84),   QColor(0x1e, 0x7a, 0x36),
            QColor(0x0f, 0x40, 0x1c),   Qt::white,
            QColor(0, 0x30, 0x10, 160), 7.0};
}

draw::ButtonStyle orange()
{
    return {QColor(0xff, 0xc0, 0x6a),   QColor(0xd0, 0x6a, 0x10),
            QColor(0x6a, 0x30, 0x04),   Qt::white,
            QColor(0x40, 0x18, 0, 170), 7.0};
}

draw::ButtonStyle blau()
{
    draw::ButtonStyle s = draw::blueButton();
    s.radius = 7.0;
    return s;
}

draw::ButtonStyle rot()
{
    draw::ButtonStyle s = draw::redButton();
    s.radius = 7.0;
    return s;
}

// A plate naming its display on the left, with a light well on the right in which the
// window lays the black digit pictures (14 x 28): wellLeft to wellRight, from top 6.
QImage platte(const QString& name, int wellLeft, int wellRight, int wellTop)
{
    QImage image = draw::canvas(191, 42);
    QPainter p;
    draw::begin(p, image);
    const QRectF body(0.5, 0.5, 190, 40);
    draw::plate(p, body,
                {.top = kPlateTop,
                 .bottom = kPlateBottom,
                 .border = QColor(0x08, 0x0c, 0x24),
                 .rim = draw::withAlpha(kGold, 200),
                 .radius = 7,
                 .rimRadius = 5,
                 .shadowOffset = QPointF(0, 1)});
    draw::digitWell(p, QRect(wellLeft - 3, wellTop - 2, wellRight - wellLeft + 6, 32),
                    kWell.darker(110), kWell, kPlateBottom);
    draw::text(p, QRectF(9, 0, wellLeft - 14, 41), name,
               draw::sans(name.size() > 8 ? 13 : 15, true), QColor(0xfb, 0xf3, 0xd6),
               QColor(0, 0, 0x10, 200), Qt::AlignVCenter | Qt::AlignLeft);
    p.end();
    return image;
}

// The arrow beside a button, pointing left at it; two colours for the blinking.
QImage pfeil(const QColor& oben, const QColor& unten)
{
    QImage image = draw::canvas(33, 24);
    QPainter p;
    draw::begin(p, image);
    p.translate(33, 0);
    p.scale(-1, 1);
    const QPainterPath pfad = draw::arrowPath(QRectF(2, 2, 29, 19));
    p.fillPath(pfad.translated(1, 1.5), QColor(0, 0, 0, 80));
    p.fillPath(pfad, draw::vertical(QRectF(2, 2, 29, 19), oben, unten));
    p.setPen(QPen(unten.darker(170), 1.0));
    p.drawPath(pfad);
    p.end();
    return image;
}

// The picture under the transparent new-game and quit labels (200 x 96).
QImage knoepfe()
{
    QImage image = draw::canvas(200, 96);
    QPainter p;
    draw::begin(p, image);
    draw::button(p, QRect(10, 2, 189, 42), QStringLiteral("Neues Spiel"), draw::sans(17, true),
                 blau());
    draw::button(p, QRect(8, 52, 131, 42), QStringLiteral("Beenden"), draw::sans(17, true), rot());
    p.end();
    return image;
}

// The manual and information buttons and their pushed-in looks.
QImage kleinerKnopf(const QString& text, bool gedrueckt)
{
    draw::ButtonStyle s = gedrueckt ? gruen() : blau();
    if (gedrueckt) {
        std::swap(s.top, s.bottom);
    }
    return draw::buttonImage(96, 42, text, draw::sans(16, true), s);
}

const bool registered = [] {
    const QString g = QStringLiteral("tupfenfeld");
    registerPicture(g, "punkte.png", [] { return platte(QStringLiteral("Punkte"), 94, 178, 6); });
    registerPicture(g, "levelpunkte.png",
                    [] { return platte(QStringLiteral("Levelpunkte"), 108, 178, 6); });
    registerPicture(g, "level.png", [] { return platte(QStringLiteral("Level"), 148, 176, 8); });
    registerPicture(g, "pfeil_0.png",
                    [] { return pfeil(QColor(0xff, 0xe8, 0x60), QColor(0xe8, 0x9a, 0x00)); });
    registerPicture(g, "pfeil_1.png",
                    [] { return pfeil(QColor(0xff, 0x8a, 0x6a), QColor(0xc8, 0x20, 0x10)); });
    registerPicture(g, "knoepfe.png", knoepfe);
    registerPicture(g, "hilfe.png", [] { return kleinerKnopf(QStringLiteral("Hilfe"), false); });
    registerPicture(g, "hilfe_gruen.png",
                    [] { return kleinerKnopf(QStringLiteral("Hilfe"), true); });
    registerPicture(g, "info.png", [] { return kleinerKnopf(QStringLiteral("Info"), false); });
    registerPicture(g, "info_gruen.png", [] { return kleinerKnopf(QStringLiteral("Info"), true); });
    registerPicture(g, "naechster_level.png", [] {
        return draw::buttonImage(191, 42, QStringLiteral("Nächster Level"), draw::sans(16, true),
                                 gruen());
    });
    registerPicture(g, "wiederholen.png", [] {
        return draw::buttonImage(191, 42, QStringLiteral("Wiederholen"), draw::sans(16, true),
                                 orange());
    });
    return true;
}();

} // namespace
