/*
 * Changes the platform style in two places: the menu bar's overflow icon is drawn here once and
 * reused, and item text in a bold face emboldened from its regular is laid out in device pixels
 * while the painter scales.
 */
#include "shell/ui/SpieleStil.h"

#include "shell/ui/Schriften.h"

#include <QPainter>
#include <QPixmap>

namespace shell {

namespace {

QIcon ueberlaufPfeil()
{
    QPixmap pfeil(16, 16);
    pfeil.fill(Qt::transparent);
    QPainter p(&pfeil);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    // Two chevrons, at x 4 and 9, each running from y 4 out to x + 3.5 at y 8 and back to y 12.
    for (const int x : {4, 9}) {
        p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 3.5, 8), QPointF(x, 12)}));
    }
    return QIcon(pfeil);
}

} // namespace

QIcon SpieleStil::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        static const QIcon pfeil = ueberlaufPfeil();
        return pfeil;
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void SpieleStil::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                              bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    // Device pixels to a logical one, where the painter only scales (and moves).
    const QTransform geraet = painter->deviceTransform();
    const qreal mass = geraet.m11();
    QFont font = painter->font();
    // Rotation, shear, unequal axes, a scale of 1 or below zero, or a face with a bold of its own
    // all take the plain path.
    if (geraet.type() > QTransform::TxScale || !qFuzzyCompare(mass, geraet.m22()) || mass <= 0 ||
        qFuzzyCompare(mass, 1.0) || !fettAusRegulaer(font)) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    painter->save();
    // Example at scale 2: a 13-pixel font becomes 26 pixels and the rect (10, 5, 100, 20) becomes
    // (20, 10, 200, 40); the scale by 1/2 then puts both back on the same logical place.
    if (font.pixelSize() > 0) {
        font.setPixelSize(qRound(font.pixelSize() * mass));
    } else {
        font.setPointSizeF(font.pointSizeF() * mass);
    }
    painter->setFont(font);
    painter->scale(1 / mass, 1 / mass);
    const QRect inPixeln(qRound(rect.x() * mass), qRound(rect.y() * mass),
                         qRound(rect.width() * mass), qRound(rect.height() * mass));
    QProxyStyle::drawItemText(painter, inPixeln, flags, pal, enabled, text, textRole);
    painter->restore();
}

} // namespace shell
