// The table of the three-peak patience: green felt for the layout, a light rail below
// it for the talon, the labels and the displays, and the three painted buttons on the
// left (manual, new game, quit) under which the window lays its transparent labels.
#include "Draw.h"
#include "Registry.h"

#include <QPainterPath>

namespace {

using namespace assets;

// Top of the rail; the bottom row of cards reaches a little onto it.
constexpr int kRailTop = 244;

const QColor kFeltLight(0x2f, 0x8a, 0x4e);
const QColor kFeltDark(0x12, 0x4a, 0x28);

void felt(QPainter& p, const QSize& size)
{
    const QImage grain = draw::grainyGradient(
        size, QPointF(0, 0), kFeltLight, QPointF(0, size.height() * 0.6), kFeltDark, 3.0, 1165);
    p.drawImage(0, 0, grain);
    draw::radialLight(p, QRect(QPoint(0, 0), size), QPointF(440, 110), 520,
                      QColor(255, 255, 210, 46));
}

void rail(QPainter& p, int width, int height)
{
    const QRect band(0, kRailTop, width, height - kRailTop);
    const QImage grain = draw::grainyGradient(band.size(), QPointF(0, 0), QColor(0xf6, 0xef, 0xda),
                                              QPointF(0, 170), QColor(0xe2, 0xd4, 0xae), 1.5, 2070);
    p.drawImage(band.topLeft(), grain);
    // The felt's edge throws a soft shadow onto the rail; a brass line finishes it.
    draw::fadeDown(p, QRect(0, kRailTop, width, 6), QColor(0, 0, 0, 70));
    p.fillRect(QRect(0, kRailTop - 3, width, 2), QColor(0xc9, 0xa2, 0x46));
    p.fillRect(QRect(0, kRailTop - 1, width, 1), QColor(0x6e, 0x52, 0x18));
}

// A rounded plaque with a soft drop shadow.
void plaque(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    draw::plate(p, r,
                {.top = top,
                 .bottom = bottom,
                 .border = bottom.darker(170),
                 .shadowOffset = QPointF(1.5, 2)});
    p.save();
    const QRectF gloss = r.adjusted(2, 2, -2, -r.height() * 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(draw::vertical(gloss, QColor(255, 255, 255, 110), QColor(255, 255, 255, 10)));
    p.drawRoundedRect(gloss, 4, 4);
    p.restore();
}

// Manual: a blue plaque with a question mark.
void helpButton(QPainter& p)
{
    const QRectF r(32.5, 90.5, 36, 44);
    plaque(p, r, QColor(0x6c, 0x9c, 0xe0), QColor(0x1f, 0x48, 0x8c));
    draw::text(p, r.adjusted(0, -6, 0, -6), QStringLiteral("?"), draw::sans(28, true), Qt::white,
               QColor(0, 0x10, 0x40, 160));
    draw::text(p, r.adjusted(0, 29, 0, 0), QStringLiteral("Hilfe"), draw::sans(9, true), Qt::white);
}

// A small card lying at an angle, for the new-game plaque.
void miniCard(QPainter& p, const QPointF& centre, qreal angle, const QColor& pip)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-8, -11, 16, 22);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    QPainterPath heart;
    heart.moveTo(0, 4);
    heart.cubicTo(-7, -1, -3, -7, 0, -3);
    heart.cubicTo(3, -7, 7, -1, 0, 4);
    p.drawPath(heart);
    p.restore();
}

// New game: a green plaque with three cards and its words.
void newGameButton(QPainter& p)
{
    const QRectF r(32.5, 246.5, 42, 94);
    plaque(p, r, QColor(0x5c, 0xb8, 0x6c), QColor(0x17, 0x6a, 0x30));
    miniCard(p, QPointF(46, 274), -16, QColor(0xc0, 0x1c, 0x1c));
    miniCard(p, QPointF(61, 274), 16, QColor(0x20, 0x20, 0x20));
    miniCard(p, QPointF(53.5, 270), 0, QColor(0xc0, 0x1c, 0x1c));
    const QFont font = draw::sans(11, true);
    draw::text(p, QRectF(r.left(), 296, r.width(), 16), QStringLiteral("Neues"), font, Qt::white,
               QColor(0, 0x30, 0x10, 170));
    draw::text(p, QRectF(r.left(), 311, r.width(), 16), QStringLiteral("Spiel"), font, Qt::white,
               QColor(0, 0x30, 0x10, 170));
}

// Quit: a red plaque with a door and an arrow leaving through it.
void quitButton(QPainter& p)
{
    const QRectF r(32.5, 368.5, 38, 42);
    plaque(p, r, QColor(0xe0, 0x72, 0x5c), QColor(0x98, 0x26, 0x1a));
    draw::exitSign(p, QRectF(41, 374, 12, 20), 62.5, Qt::white);
    draw::text(p, QRectF(r.left(), 398, r.width(), 12), QStringLiteral("Ende"), draw::sans(9, true),
               Qt::white);
}

QImage background()
{
    QImage image = draw::canvas(1000, 1000);
    QPainter p;
    draw::begin(p, image);
    felt(p, image.size());
    rail(p, image.width(), image.height());
    helpButton(p);
    newGameButton(p);
    quitButton(p);
    p.end();
    // Drawn on the designed 1000 x 1000, kept only where the table shows it.
    return image.copy(0, 0, 877, 414);
}

// Three little peaks of cards.
QImage icon()
{
    QImage image = draw::canvas(32, 32);
    QPainter p;
    draw::begin(p, image);
    const QPointF tops[] = {{6, 14}, {16, 6}, {26, 14}};
    for (const QPointF& top : tops) {
        p.setPen(QPen(QColor(0x20, 0x30, 0x28), 1.0));
        p.setBrush(QColor(0x2a, 0x5c, 0xb0));
        p.drawRoundedRect(QRectF(top.x() - 5.5, top.y(), 11, 15), 1.5, 1.5);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10.5, 16.5, 11, 15), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x1c, 0x1c));
    p.drawEllipse(QPointF(16, 24), 2.5, 2.5);
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("stapelwacht", "hintergrund.png", background);
    registerPicture("stapelwacht", "icon.png", icon);
    return true;
}();

} // namespace
