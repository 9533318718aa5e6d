// The frames of the four displays and the next-level button of the three-peak patience.
// Each frame names its display on the left and holds a light well on the right, in
// which the window lays the black digit pictures (14 x 28 each).
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

constexpr int kWidth = 191;
constexpr int kHeight = 42;

const QColor kPlateTop(0x2c, 0x6e, 0x44);
const QColor kPlateBottom(0x14, 0x44, 0x26);
const QColor kWell(0xee, 0xf3, 0xe2);

// wellLeft and wellRight: the pixels the digits cover, from the window's places.
QImage frame(const QString& label, int wellLeft, int wellRight)
{
    QImage image = draw::canvas(kWidth, kHeight);
    QPainter p;
    draw::begin(p, image);
    const QRectF body(0.5, 0.5, kWidth - 1, kHeight - 2);
    draw::plate(p, body,
                {.top = kPlateTop,
                 .bottom = kPlateBottom,
                 .border = QColor(0x0b, 0x2a, 0x16),
                 .rim = QColor(0xc9, 0xa2, 0x46),
                 .shadowOffset = QPointF(0, 1),
                 .shadowAlpha = 50});
    draw::digitWell(p, QRect(wellLeft - 3, 6, wellRight - wellLeft + 6, 32), kWell.darker(108),
                    kWell, kPlateBottom);

    draw::text(p, QRectF(8, 0, wellLeft - 14, kHeight - 1), label, draw::sans(13, true),
               QColor(0xfa, 0xf4, 0xde), QColor(0, 0x18, 0x08, 190),
               Qt::AlignVCenter | Qt::AlignLeft);
    p.end();
    return image;
}

QImage nextLevelButton()
{
    const draw::ButtonStyle green{QColor(0x7c, 0xd0, 0x84),   QColor(0x1e, 0x7a, 0x36),
                                  QColor(0x0f, 0x40, 0x1c),   Qt::white,
                                  QColor(0, 0x30, 0x10, 160), 7.0};
    return draw::buttonImage(kWidth, kHeight, QStringLiteral("Nächster Level"),
                             draw::sans(16, true), green);
}

const bool registered = [] {
    registerPicture("stapelwacht", "runde.png",
                    [] { return frame(QStringLiteral("Runde"), 140, 170); });
    registerPicture("stapelwacht", "max_runden.png",
                    [] { return frame(QStringLiteral("Max. Runden"), 140, 170); });
    registerPicture("stapelwacht", "talon.png",
                    [] { return frame(QStringLiteral("Talon"), 142, 170); });
    registerPicture("stapelwacht", "punkte.png",
                    [] { return frame(QStringLiteral("Punkte"), 94, 178); });
    registerPicture("stapelwacht", "naechster_level.png", nextLevelButton);
    return true;
}();

} // namespace
