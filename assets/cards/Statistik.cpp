// The won/lost statistics window: a light card-table blue background with a frame and a
// small chart emblem on the left, and its two picture buttons (reset, close).
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

// The visible client area is 336 x 220 (the foundation patience's 342 x 220); the
// picture reaches beyond it so that both show a whole frame edge only where it is seen.
QImage background()
{
    QImage image = draw::canvas(392, 368);
    QPainter p;
    draw::begin(p, image);
    p.drawImage(0, 0,
                draw::grainyGradient(image.size(), QPointF(0, 0), QColor(0xf4, 0xf7, 0xfc),
                                     QPointF(0, 220), QColor(0xd6, 0xe0, 0xee), 0.0, 5077));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 392, 4), QColor(0x2d, 0x5f, 0x86));
    p.fillRect(QRect(0, 0, 4, 368), QColor(0x2d, 0x5f, 0x86));
    p.setRenderHint(QPainter::Antialiasing, true);
    // The emblem: three little bars on a base line.
    const QRectF emblem(16, 40, 54, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(emblem.translated(2, 2), 6, 6);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x8a, 0x9c, 0xb4), 1.0));
    p.drawRoundedRect(emblem, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0xa8, 0x00));
    p.drawRect(QRectF(24, 58, 11, 34));
    p.setBrush(QColor(0xe0, 0x20, 0x20));
    p.drawRect(QRectF(38, 74, 11, 18));
    p.setBrush(QColor(0x2d, 0x5f, 0x86));
    p.drawRect(QRectF(52, 66, 11, 26));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    p.drawLine(QPointF(21, 92.5), QPointF(66, 92.5));
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

const bool registered = [] {
    registerPicture("cards", "statistik/hintergrund.png", background);
    registerPicture("cards", "statistik/loeschen.png", [] {
        return draw::buttonImage(147, 35, QStringLiteral("Einträge löschen"), draw::sans(14, true),
                                 draw::redButton());
    });
    registerPicture("cards", "statistik/ok.png", [] {
        return draw::buttonImage(143, 33, QStringLiteral("OK"), draw::sans(15, true),
                                 draw::blueButton());
    });
    return true;
}();

} // namespace
