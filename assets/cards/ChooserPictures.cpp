// Pictures of the card-picture chooser: its background, the three options in the
// unmarked and the marked look, and its two buttons.
#include "Draw.h"
#include "Registry.h"

#include <QPainterPath>

namespace {

using namespace assets;

// Indexed with set - 1, so only sets 1 to 3 have a name; those are exactly the sets the
// registration loop below passes in.
const char* const kSetNames[] = {"Standard", "Französisch", "Dondorf"};

QImage background()
{
    // A top-to-bottom gradient over 650 x 450, larger than the 583 x 377 part that is seen.
    QImage image = draw::grainyGradient(QSize(650, 450), QPointF(0, 0), QColor(0xf4, 0xf7, 0xfb),
                                        QPointF(0, 450), QColor(0xd3, 0xdd, 0xea), 1.0, 870);
    QPainter p;
    draw::begin(p, image);
    // A thin double rule around the visible part of the window (583 x 377).
    p.setPen(QPen(QColor(0x8a, 0x9c, 0xb8), 1.0));
    p.setBrush(Qt::NoBrush);
    // The outer rule runs from 4.5 to 578.5 across and 4.5 to 372.5 down, inside the visible area.
    // Half-pixel coordinates keep the 1-pixel lines crisp.
    p.drawRoundedRect(QRectF(4.5, 4.5, 574, 368), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    // The light inner rule lies one pixel inside the dark one, with its corner radius one smaller
    // so the two curves stay parallel.
    p.drawRoundedRect(QRectF(5.5, 5.5, 572, 366), 5, 5);
    p.end();
    return image;
}

void checkMark(QPainter& p, const QPointF& at)
{
    // The tick spans about x - 5 to x + 5.5 and y - 5 to y + 4 around the given point.
    QPainterPath tick;
    tick.moveTo(at + QPointF(-5, 0));
    tick.lineTo(at + QPointF(-1.5, 4));
    tick.lineTo(at + QPointF(5.5, -5));
    // The painter is saved and restored, so the caller's pen is back in place for the label drawn
    // after the tick.
    p.save();
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.restore();
}

// marked: the green look of the set in use or just chosen, with a check mark.
QImage option(int set, bool marked)
{
    const QString name = QString::fromUtf8(kSetNames[set - 1]);
    const QFont font = draw::sans(14, true);
    // The unmarked look is a stock button with a centred label. The marked look is put together by
    // hand, because its label must move right to make room for the tick.
    if (!marked) {
        return draw::buttonImage(145, 32, name, font, draw::steelButton());
    }
    const draw::ButtonStyle green{QColor(0x7c, 0xd0, 0x84),   QColor(0x1e, 0x7a, 0x36),
                                  QColor(0x0f, 0x40, 0x1c),   Qt::white,
                                  QColor(0, 0x30, 0x10, 160), 5.0};
    QImage image = draw::canvas(145, 32);
    QPainter p;
    draw::begin(p, image);
    // The button body is drawn with an empty caption, and the name is set separately. Its
    // rectangle starts at x = 22, clear of the tick at 17, and is 123 wide, so it ends at the
    // 145-pixel right edge.
    draw::button(p, image.rect(), QString(), font, green);
    checkMark(p, QPointF(17, 15));
    draw::text(p, QRectF(22, 0, 123, 30), name, font, green.text, green.textShadow);
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("cards", "chooser/hintergrund.png", background);
    // Six option pictures in all: each of the three sets in its plain and its marked look.
    for (int set = 1; set <= 3; ++set) {
        registerPicture("cards", QStringLiteral("chooser/opt_%1.png").arg(set),
                        [set] { return option(set, false); });
        registerPicture("cards", QStringLiteral("chooser/opt_aktiv_%1.png").arg(set),
                        [set] { return option(set, true); });
    }
    registerPicture("cards", "chooser/uebernehmen.png", [] {
        return draw::buttonImage(191, 42, QStringLiteral("Übernehmen"), draw::sans(16, true),
                                 draw::blueButton());
    });
    registerPicture("cards", "chooser/abbrechen.png", [] {
        return draw::buttonImage(191, 42, QStringLiteral("Abbrechen"), draw::sans(16, true),
                                 draw::steelButton());
    });
    return true;
}();

} // namespace
