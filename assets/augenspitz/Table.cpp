// The felt trays of the table, the band of the winner's line and the icon.
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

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

// The table's two colours, which the window fills behind its controls: the user's side
// and the computer players' side.
const QColor kTisch(238, 227, 196);
const QColor kComputerSeite(226, 222, 208);

// A tray of the given size on the colour of its side, opaque.
QImage schale(int width, int height, const QColor& grund)
{
    QImage image = draw::canvas(width + 2, height + 3, grund);
    QPainter p;
    draw::begin(p, image);
    tray(p, QRectF(1, 1, width, height));
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The band of the winner's line.
QImage band()
{
    QImage image = draw::canvas(672, 32, kTisch);
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(QColor(150, 120, 60), 1.0));
    p.setBrush(QColor(255, 252, 238));
    p.drawRoundedRect(QRectF(1.5, 1.5, 669, 29), 6, 6);
    p.end();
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
    registerPicture(group, QStringLiteral("schale.png"), [] { return schale(314, 112, kTisch); });
    registerPicture(group, QStringLiteral("schale_computer.png"),
                    [] { return schale(316, 72, kComputerSeite); });
    registerPicture(group, QStringLiteral("band.png"), band);
    registerPicture(group, QStringLiteral("icon.png"), icon);
    return true;
}();

} // namespace
