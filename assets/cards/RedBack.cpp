// The back of card set 2: a red lattice with a white border, drawn by the tool.
#include "Registry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace assets;

// 71 x 96 matches the face size listed for set 2 in the deck table. That entry leaves the back
// empty, and this picture provides it.
constexpr int kWidth = 71;
constexpr int kHeight = 96;

// Draws lines at 45 degrees in both directions, 6 pixels apart. Each line starts on the top edge
// and runs as far across as down, so it reaches the bottom. Starts range from -span to +span so
// that lines beginning beyond either side still cross the field. For the 59 x 84 field passed in,
// span is 143, giving 48 starts from -143 to 139. The clip cuts everything to the field.
void drawLattice(QPainter& painter, const QRectF& field)
{
    painter.save();
    painter.setClipRect(field);
    painter.setPen(QPen(QColor(236, 120, 128), 1.0));
    const qreal step = 6.0;
    const qreal span = field.width() + field.height();
    for (qreal d = -span; d <= span; d += step) {
        const QPointF start(field.left() + d, field.top());
        painter.drawLine(start, start + QPointF(field.height(), field.height()));
        painter.drawLine(start, start + QPointF(-field.height(), field.height()));
    }
    painter.restore();
}

void drawMedallion(QPainter& painter, const QRectF& field)
{
    // On the field (4, 4, 63, 88) the centre is (35.5, 48). The diamond is 24 wide and 34 tall,
    // and a gold dot of radius 4 sits in its middle.
    const QPointF centre = field.center();
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -17));
    diamond.lineTo(centre + QPointF(12, 0));
    diamond.lineTo(centre + QPointF(0, 17));
    diamond.lineTo(centre + QPointF(-12, 0));
    diamond.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(150, 12, 28));
    painter.drawPath(diamond);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 226, 160));
    painter.drawEllipse(centre, 4.0, 4.0);
}

QImage redBack()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(96, 96, 96), 1.0));
    painter.setBrush(Qt::white);
    // White card body with a grey rim, offset by half a pixel so the 1-pixel pen is sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 4, 4);

    const QRectF field(4, 4, kWidth - 8, kHeight - 8);
    QLinearGradient shade(field.topLeft(), field.bottomRight());
    shade.setColorAt(0, QColor(206, 32, 44));
    shade.setColorAt(1, QColor(150, 12, 28));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(field, 2, 2);
    // The lattice is drawn after the red gradient so its lines lie on the red. It is inset 2
    // pixels inside the field.
    drawLattice(painter, field.adjusted(2, 2, -2, -2));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    // The white frame is drawn over the ends of the lattice lines, and the medallion is drawn last
    // so it covers the lattice in the middle.
    painter.drawRect(field.adjusted(1.5, 1.5, -1.5, -1.5));
    drawMedallion(painter, field);
    return image;
}

const bool registered = [] {
    registerPicture("cards", "set2/back.png", redBack);
    return true;
}();

} // namespace
