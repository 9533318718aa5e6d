/*
 * Paints a group box by hand: one fixed back colour fills it, a rounded border is drawn as a white
 * copy one pixel down-right under a grey line, and the caption sits in a cleared strip on the top
 * edge.
 */
#include "wurfkaskade/ui/Rahmen.h"

#include <QPainter>

namespace wurfkaskade {

namespace {

const QColor Hintergrund(226, 230, 242);

} // namespace

Rahmen::Rahmen(const QString& titel, const QColor& textFarbe, QWidget* parent)
    : QGroupBox(titel, parent), textFarbe_(textFarbe)
{
}

void Rahmen::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(rect(), Hintergrund);

    const QFontMetrics masse(font());
    const int linieOben = masse.height() / 2;
    const QRectF rand = QRectF(rect()).adjusted(2.5, linieOben + 0.5, -2.5, -2.5);
    maler.setPen(QPen(QColor(255, 255, 255), 1));
    maler.drawRoundedRect(rand.translated(1, 1), 3, 3);
    maler.setPen(QPen(QColor(128, 134, 150), 1));
    maler.drawRoundedRect(rand, 3, 3);

    const int textLinks = 9;
    // The strip is 3 pixels wider than the text on each side, so its fill hides the border there.
    const QRect titel(textLinks - 3, 0, masse.horizontalAdvance(title()) + 6, masse.height());
    maler.fillRect(titel, Hintergrund);
    maler.setPen(textFarbe_);
    maler.drawText(titel, Qt::AlignCenter, title());
}

} // namespace wurfkaskade
