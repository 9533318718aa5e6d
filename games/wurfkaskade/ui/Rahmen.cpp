#include "wurfkaskade/ui/Rahmen.h"

#include <QPainter>

namespace wurfkaskade {

namespace {

const QColor BackColour(226, 230, 242);

} // namespace

Rahmen::Rahmen(const QString& caption, const QColor& textColour, QWidget* parent)
    : QGroupBox(caption, parent), textColour_(textColour)
{
}

void Rahmen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), BackColour);

    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;
    const QRectF border = QRectF(rect()).adjusted(2.5, lineTop + 0.5, -2.5, -2.5);
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    painter.drawRoundedRect(border.translated(1, 1), 3, 3);
    painter.setPen(QPen(QColor(128, 134, 150), 1));
    painter.drawRoundedRect(border, 3, 3);

    const int textLeft = 9;
    const QRect caption(textLeft - 3, 0, metrics.horizontalAdvance(title()) + 6, metrics.height());
    painter.fillRect(caption, BackColour);
    painter.setPen(textColour_);
    painter.drawText(caption, Qt::AlignCenter, title());
}

} // namespace wurfkaskade
