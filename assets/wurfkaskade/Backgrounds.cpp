// The main window's felt table and the wooden bar under it that holds the buttons.
#include "Dice.h"
#include "Paint.h"
#include "Registry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace assets;
using namespace assets::wurfkaskade;

// Client area of the main window and the bar's full picture.
constexpr int kWindowWidth = 461;
constexpr int kWindowHeight = 583;
constexpr int kBarWidth = 577;
constexpr int kBarHeight = 223;
// Where the bar's picture shows in the window; only this part of the bar is seen.
constexpr int kBarLeft = -16;
constexpr int kBarTop = 436;

QColor shade(double r, double g, double b, double factor)
{
    auto c = [factor](double v) { return std::clamp(static_cast<int>(v * factor), 0, 255); };
    return QColor(c(r), c(g), c(b));
}

// Green baize: soft mottling, fine fibres and darker edges.
QImage felt()
{
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    const double cx = kWindowWidth / 2.0;
    const double cy = kBarTop / 2.0;
    for (int y = 0; y < kWindowHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWindowWidth; ++x) {
            const double mottle = fractalNoise(x / 55.0, y / 55.0, 11, 4) - 0.5;
            const double fibre = smoothNoise(x / 1.3, y / 4.0, 12) - 0.5;
            const double dot = grain(x, y, 13) - 0.5;
            const double dx = (x - cx) / cx;
            const double dy = (y - cy) / (cy + 60);
            const double vignette = 1.0 - 0.22 * std::min(1.0, dx * dx * 0.6 + dy * dy * 0.8);
            const double f = vignette * (1.0 + 0.16 * mottle + 0.07 * fibre + 0.08 * dot);
            line[x] = shade(30, 116, 64, f).rgb();
        }
    }
    return image;
}

// The light pad on the left that carries the help buttons and the hint texts.
void drawPad(QPainter& p)
{
    const QRectF pad(6.5, 6.5, 236, 287);
    QPainterPath path;
    path.addRoundedRect(pad, 10, 10);
    drawShadow(p, path, QPointF(2, 3), 3, QColor(0, 0, 0, 140));
    QLinearGradient fill(pad.topLeft(), pad.bottomRight());
    fill.setColorAt(0.0, QColor(255, 252, 242));
    fill.setColorAt(1.0, QColor(238, 229, 206));
    p.fillPath(path, fill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 176, 132), 1.0));
    p.drawPath(path);
    p.setPen(QPen(QColor(214, 198, 160), 1.0, Qt::DashLine));
    p.drawRoundedRect(pad.adjusted(4, 4, -4, -4), 7, 7);
}

// The felt darkens where the wooden bar's edge throws its shadow.
void drawBarShadow(QPainter& p)
{
    QLinearGradient shadow(0, kBarTop - 10, 0, kBarTop);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 0));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, kBarTop - 10, kWindowWidth, 10), shadow);
}

// Three dice tumbling down the free corner of the pad.
void drawCascade(QPainter& p)
{
    struct Tumble {
        double x, y, angle;
        int value;
    };
    const Tumble dice[] = {{32, 202, -22, 5}, {56, 237, 14, 3}, {78, 270, -6, 6}};
    for (const Tumble& d : dice) {
        QTransform t = QTransform::fromTranslate(d.x, d.y);
        t.rotate(d.angle);
        t.scale(0.48, 0.48);
        drawDie(p, t, d.value);
    }
}

// The game's name in gold above the two dice columns.
void drawTitle(QPainter& p)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(22);
    p.setFont(font);
    const QRectF area(246, 0, 197, 26);
    p.setPen(QColor(0, 30, 10, 190));
    p.drawText(area.translated(1, 1.5), Qt::AlignCenter, QStringLiteral("Wurfkaskade"));
    QLinearGradient gold(0, area.top() + 6, 0, area.bottom() - 4);
    gold.setColorAt(0.0, QColor(255, 240, 170));
    gold.setColorAt(1.0, QColor(214, 160, 50));
    p.setPen(QPen(QBrush(gold), 1));
    p.drawText(area, Qt::AlignCenter, QStringLiteral("Wurfkaskade"));
}

QImage windowBackground()
{
    QImage image = felt();
    QPainter p;
    draw::begin(p, image);
    drawPad(p);
    drawCascade(p);
    drawTitle(p);
    drawBarShadow(p);
    return image;
}

// Warm wood with flowing grain lines and fine fibres.
QImage wood()
{
    QImage image(kBarWidth, kBarHeight, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kBarHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kBarWidth; ++x) {
            const double warp = 5.0 * fractalNoise(x / 140.0, y / 30.0, 21, 3);
            const double ring = y / 9.0 + warp;
            const double band = std::pow(std::abs(std::sin(ring * std::numbers::pi)), 0.6);
            const double fibre = smoothNoise(x / 9.0, y / 0.9, 22) - 0.5;
            const double dot = grain(x, y, 23) - 0.5;
            const double f = 0.80 + 0.2 * band + 0.10 * fibre + 0.05 * dot;
            line[x] = shade(168, 106, 56, f).rgb();
        }
    }
    return image;
}

// A rounded top edge catching the light, then a soft fall-off.
void drawBarEdge(QPainter& p)
{
    QLinearGradient edge(0, 0, 0, 8);
    edge.setColorAt(0.0, QColor(255, 226, 180, 170));
    edge.setColorAt(0.3, QColor(255, 226, 180, 40));
    edge.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, kBarWidth, 8), edge);
    p.fillRect(QRectF(0, 0, kBarWidth, 1), QColor(70, 36, 14));
    QLinearGradient low(0, 100, 0, kBarHeight);
    low.setColorAt(0.0, QColor(0, 0, 0, 0));
    low.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(QRectF(0, 100, kBarWidth, kBarHeight - 100), low);
}

// Recessed cream strip behind the instruction line.
void drawInfoStrip(QPainter& p)
{
    const QRectF strip(96.5, 8.5, 370, 30);
    QPainterPath path;
    path.addRoundedRect(strip, 6, 6);
    p.setPen(QPen(QColor(255, 228, 190, 110), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(0, 1));
    QLinearGradient fill(strip.topLeft(), strip.bottomLeft());
    fill.setColorAt(0.0, QColor(240, 232, 212));
    fill.setColorAt(1.0, QColor(252, 248, 236));
    p.fillPath(path, fill);
    drawInnerShadow(p, path, 4, 150);
    p.setPen(QPen(QColor(92, 52, 22), 1.0));
    p.drawPath(path);
}

QImage barBackground()
{
    QImage image = wood();
    QPainter p;
    draw::begin(p, image);
    drawBarEdge(p);
    drawInfoStrip(p);
    return image;
}

const bool registered = [] {
    const QString group = QStringLiteral("wurfkaskade");
    registerPicture(group, QStringLiteral("hintergrund.png"), windowBackground);
    registerPicture(group, QStringLiteral("leiste.png"), barBackground);
    return true;
}();

} // namespace
