// Pictures of the card table drawn by the tool: the shadow of an empty place, the plain
// white card and the two frames of the blinking arrow.
#include "Draw.h"
#include "Registry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace assets;

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A card's dotted outline: dark dots on the rim and light dots just inside, set
// like a chequerboard so the outline shows on dark and light tables alike. No
// antialiasing, so the dots stay sharp.
QImage shadow()
{
    QImage image = transparentImage(60, 94);
    QPainter painter(&image);
    QPen pen(QColor(16, 16, 16), 1.0, Qt::CustomDashLine);
    pen.setDashPattern({1.0, 1.0});
    painter.setPen(pen);
    painter.drawRoundedRect(QRect(0, 0, 59, 93), 4, 4);
    pen.setColor(QColor(236, 236, 236));
    pen.setDashOffset(1.0);
    painter.setPen(pen);
    painter.drawRoundedRect(QRect(1, 1, 57, 91), 3, 3);
    return image;
}

// Plain white card with the black rim and round corners of the set-1 faces.
QImage emptyCard()
{
    QImage image = transparentImage(71, 95);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 70, 94), 3, 3);
    return image;
}

// An arrow pointing left, filled from light to dark, with a darker rim.
QImage arrow(const QColor& light, const QColor& dark, const QColor& rim)
{
    QImage image = transparentImage(33, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(33, 0);
    painter.scale(-1, 1); // points left
    const QPainterPath path = draw::arrowPath(QRectF(1.5, 1.5, 30, 21));
    QLinearGradient fill(0, 1, 0, 23);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setPen(QPen(rim, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
    return image;
}

const bool registered = [] {
    registerPicture("cards", "set1/shadow.png", shadow);
    registerPicture("cards", "set1/empty_card.png", emptyCard);
    registerPicture("cards", "arrows/arrow_0.png",
                    [] { return arrow(QColor(255, 96, 80), QColor(192, 0, 0), QColor(96, 0, 0)); });
    registerPicture("cards", "arrows/arrow_1.png", [] {
        return arrow(QColor(255, 244, 140), QColor(240, 168, 0), QColor(128, 72, 0));
    });
    return true;
}();

} // namespace
