// The table of the three-digit dice game and its icon.
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

constexpr int kWidth = 690;
constexpr int kHeight = 456;

// A green felt tray with a darker rim, sunk into the table.
void tray(QPainter& p, const QRectF& rect)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(rect.translated(0, 1.5), 10, 10);
    QRadialGradient felt(rect.center(), rect.width() * 0.7);
    felt.setColorAt(0.0, QColor(44, 128, 76));
    felt.setColorAt(1.0, QColor(18, 82, 46));
    p.setPen(QPen(QColor(60, 42, 20), 2.0));
    p.setBrush(felt);
    p.drawRoundedRect(rect, 10, 10);
    p.setPen(QPen(QColor(0, 0, 0, 60), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), 8, 8);
}

void caption(QPainter& p, const QRectF& rect, const char* text)
{
    draw::text(p, rect, QString::fromUtf8(text), draw::sans(12, true), QColor(70, 52, 24),
               QColor(255, 250, 230), Qt::AlignLeft | Qt::AlignVCenter);
}

QImage hintergrund()
{
    QImage image =
        draw::grainyGradient(QSize(kWidth, kHeight), QPointF(0, 0), QColor(246, 238, 212),
                             QPointF(kWidth, kHeight), QColor(226, 210, 170), 0, 7);
    QPainter p;
    draw::begin(p, image);
    // The computer players' side, a shade cooler.
    p.fillRect(QRectF(354, 0, kWidth - 354, 412), QColor(200, 214, 240, 70));
    caption(p, QRectF(20, 104, 80, 16), "Wurf");
    caption(p, QRectF(110, 104, 200, 16), "Deine Zahl");
    tray(p, QRectF(10, 122, 314, 112));
    for (int row = 0; row < 3; ++row) {
        tray(p, QRectF(366, 14 + row * 130 + 24, 316, 72));
    }
    // The band of the winner's line.
    p.setPen(QPen(QColor(150, 120, 60), 1.0));
    p.setBrush(QColor(255, 252, 238, 200));
    p.drawRoundedRect(QRectF(10.5, 418.5, kWidth - 21.0, 30), 6, 6);
    p.end();
    // Opaque, so that it loads as a plain picture without an alpha channel.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage icon()
{
    QImage image = draw::canvas(64, 64);
    QPainter p;
    draw::begin(p, image);
    draw::die(p, QRectF(4, 14, 34, 34), 6, QColor(250, 246, 232), QColor(28, 30, 60));
    draw::die(p, QRectF(26, 26, 34, 34), 5, QColor(250, 246, 232), QColor(180, 20, 30));
    return image;
}

const bool registered = [] {
    const QString group = QStringLiteral("augenspitz");
    registerPicture(group, QStringLiteral("hintergrund.png"), hintergrund);
    registerPicture(group, QStringLiteral("icon.png"), icon);
    return true;
}();

} // namespace
