// The table of the pairs-to-thirteen patience: slate-blue felt under a faint range of
// mountains, a stone ledge along the bottom for the talon and the counters, and the
// three painted buttons on the left (manual, new game, quit) under which the window lays
// its transparent labels. Also the marker of a selected card and the program icon.
#include "Draw.h"
#include "Registry.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace {

using namespace assets;

constexpr int kLedgeTop = 300;

void felt(QPainter& p, const QSize& size)
{
    const QImage grain = draw::grainyGradient(size, QPointF(0, 0), QColor(0x2d, 0x5f, 0x86),
                                              QPointF(0, 320), QColor(0x13, 0x33, 0x52), 0.0, 4113);
    p.drawImage(0, 0, grain);
    draw::radialLight(p, QRect(QPoint(0, 0), size), QPointF(360, 120), 420,
                      QColor(255, 255, 240, 40));
}

// Two ranges of peaks behind the triangle, with snow on the near one.
void mountains(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0xd0, 0xe8, 34));
    p.drawPath(draw::polygonPath({{0, 250},
                                  {60, 170},
                                  {150, 120},
                                  {240, 165},
                                  {350, 70},
                                  {450, 150},
                                  {540, 95},
                                  {640, 175},
                                  {720, 140},
                                  {720, 250}}));
    p.setBrush(QColor(0x0a, 0x22, 0x38, 70));
    p.drawPath(draw::polygonPath(
        {{0, 300}, {110, 205}, {190, 245}, {335, 120}, {470, 235}, {560, 190}, {700, 300}}));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(draw::polygonPath(
        {{335, 120}, {362, 143}, {348, 140}, {336, 150}, {322, 139}, {309, 142}}));
    p.restore();
}

void ledge(QPainter& p, int width, int height)
{
    const QRect band(0, kLedgeTop, width, height - kLedgeTop);
    const QImage grain = draw::grainyGradient(band.size(), QPointF(0, 0), QColor(0xdc, 0xe2, 0xea),
                                              QPointF(0, 180), QColor(0xa9, 0xb4, 0xc2), 0.0, 811);
    p.drawImage(band.topLeft(), grain);
    draw::fadeDown(p, QRect(0, kLedgeTop, width, 7), QColor(0, 0, 0, 80));
    p.fillRect(QRect(0, kLedgeTop - 2, width, 2), QColor(0x8a, 0x9c, 0xb4));
}

void plaque(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    draw::plate(p, r,
                {.top = top,
                 .bottom = bottom,
                 .border = bottom.darker(180),
                 .rim = QColor(255, 255, 255, 90),
                 .rimInset = 1.5,
                 .radius = 7,
                 .rimRadius = 5.5,
                 .shadowOffset = QPointF(2, 2),
                 .shadowAlpha = 70});
}

void helpButton(QPainter& p)
{
    const QRectF r(30.5, 92.5, 37, 45);
    plaque(p, r, QColor(0xf2, 0xc9, 0x4c), QColor(0xb0, 0x7a, 0x10));
    draw::text(p, r.adjusted(0, -7, 0, -7), QStringLiteral("?"), draw::sans(27, true), Qt::white,
               QColor(0x50, 0x30, 0, 170));
    draw::text(p, r.adjusted(0, 30, 0, 0), QStringLiteral("Hilfe"), draw::sans(9, true),
               QColor(0x3a, 0x24, 0x00));
}

// A small card with a pip in a corner, for the new-game plaque.
void miniCard(QPainter& p, const QPointF& centre, qreal angle, const QString& rank, bool red)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-9, -12, 18, 24), 2, 2);
    draw::text(p, QRectF(-9, -12, 18, 24), rank, draw::sans(11, true),
               red ? QColor(0xc0, 0x1c, 0x1c) : QColor(0x20, 0x20, 0x20));
    p.restore();
}

void newGameButton(QPainter& p)
{
    const QRectF r(30.5, 244.5, 43, 95);
    plaque(p, r, QColor(0x6a, 0xc4, 0x7a), QColor(0x1a, 0x6c, 0x34));
    miniCard(p, QPointF(44, 270), -14, QStringLiteral("6"), true);
    miniCard(p, QPointF(60, 270), 14, QStringLiteral("7"), false);
    const QFont font = draw::sans(11, true);
    draw::text(p, QRectF(r.left(), 294, r.width(), 16), QStringLiteral("Neues"), font, Qt::white,
               QColor(0, 0x30, 0x10, 170));
    draw::text(p, QRectF(r.left(), 310, r.width(), 16), QStringLiteral("Spiel"), font, Qt::white,
               QColor(0, 0x30, 0x10, 170));
}

void quitButton(QPainter& p)
{
    const QRectF r(32.5, 368.5, 39, 43);
    plaque(p, r, QColor(0xe4, 0x70, 0x5e), QColor(0x96, 0x22, 0x18));
    draw::exitSign(p, QRectF(41, 374, 12, 20), 63, Qt::white);
    draw::text(p, QRectF(r.left(), 398, r.width(), 12), QStringLiteral("Ende"), draw::sans(9, true),
               Qt::white);
}

// As large as the window's client area (10200 x 7185 twips): nothing beyond it is seen,
// so nothing more is decoded at start.
QImage background()
{
    QImage image = draw::canvas(680, 479);
    QPainter p;
    draw::begin(p, image);
    felt(p, image.size());
    mountains(p);
    ledge(p, image.width(), image.height());
    helpButton(p);
    newGameButton(p);
    quitButton(p);
    p.end();
    // Opaque and without grain, so that it loads quickly as a plain picture.
    return image.convertToFormat(QImage::Format_RGB32);
}

// The marker of a selected card: an amber ring with a check mark.
QImage marker()
{
    QImage image = draw::canvas(32, 32);
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(QColor(0x6a, 0x3c, 0x00), 1.5));
    QRadialGradient glow(QPointF(13, 12), 16);
    glow.setColorAt(0.0, QColor(0xff, 0xe8, 0x7a));
    glow.setColorAt(1.0, QColor(0xf0, 0x9a, 0x10));
    p.setBrush(glow);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(QPen(QColor(0x1e, 0x4a, 0x12), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath check;
    check.moveTo(9, 16.5);
    check.lineTo(14, 21.5);
    check.lineTo(23, 10.5);
    p.drawPath(check);
    p.end();
    return image;
}

// A small mountain of cards.
QImage icon()
{
    QImage image = draw::canvas(32, 32);
    QPainter p;
    draw::begin(p, image);
    const QPointF places[] = {{16, 3}, {10.5, 10}, {21.5, 10}, {5, 17}, {16, 17}, {27, 17}};
    for (const QPointF& top : places) {
        p.setPen(QPen(QColor(0x20, 0x28, 0x38), 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(top.x() - 5, top.y(), 10, 13), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc0, 0x1c, 0x1c));
        p.drawEllipse(QRectF(top.x() - 1.8, top.y() + 4.6, 3.6, 3.6));
    }
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("kartenberg", "hintergrund.png", background);
    registerPicture("kartenberg", "markiert.png", marker);
    registerPicture("kartenberg", "icon.png", icon);
    return true;
}();

} // namespace
