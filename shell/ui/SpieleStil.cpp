#include "shell/ui/SpieleStil.h"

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

} // namespace shell
