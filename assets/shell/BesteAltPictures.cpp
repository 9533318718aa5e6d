// The older best-players window of the maze game: a night-blue background with
// stars, plates for the rows, an entry marker and two buttons.
#include "Draw.h"
#include "Registry.h"

#include <random>

namespace {

using namespace assets;

QImage hintergrund()
{
    QImage image = draw::grainyGradient(QSize(1000, 800), QPointF(0, 0), QColor(0x10, 0x18, 0x40),
                                        QPointF(0, 800), QColor(0x05, 0x08, 0x1c), 3.0, 11);
    QPainter p;
    draw::begin(p, image);
    // The engine has a fixed seed of 5, so the 260 stars come out the same on every run.
    std::mt19937 engine(5);
    std::uniform_real_distribution<qreal> x(0, 1000), y(0, 800), size(0.6, 1.8);
    std::uniform_int_distribution<int> alpha(60, 200);
    // Each star takes an alpha and a size from the engine before its position. Reordering these
    // draws moves every star.
    for (int i = 0; i < 260; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 230, alpha(engine)));
        const qreal s = size(engine);
        p.drawEllipse(QPointF(x(engine), y(engine)), s, s);
    }
    return image;
}

QImage platte()
{
    // The 2-pixel border is stroked on a rect inset by 1 pixel, so the whole stroke stays inside
    // the 290 x 40 picture.
    QImage image = draw::canvas(290, 40);
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(QColor(0xd0, 0xa8, 0x30), 2));
    p.setBrush(
        draw::vertical(QRectF(0, 0, 290, 40), QColor(0x2a, 0x3c, 0x8c), QColor(0x14, 0x1e, 0x52)));
    p.drawRoundedRect(QRectF(1, 1, 288, 38), 8, 8);
    return image;
}

QImage marke()
{
    QImage image = draw::canvas(22, 22);
    QPainter p;
    draw::begin(p, image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd8, 0x20));
    // The shaft spans x 3 to 12 and y 5 to 17, and the head runs from x 12 to its tip at (21, 11),
    // which is the vertical centre.
    const QPointF pfeil[] = {{3, 5}, {12, 5}, {12, 1}, {21, 11}, {12, 21}, {12, 17}, {3, 17}};
    p.drawPolygon(pfeil, 7);
    return image;
}

const bool registered = [] {
    registerPicture("shell", "beste_alt.png", hintergrund);
    registerPicture("shell", "beste_alt_platte.png", platte);
    registerPicture("shell", "beste_alt_marke.png", marke);
    // Both buttons get empty labels and differ only in style, red here and blue below.
    registerPicture("shell", "beste_alt_loeschen.png", [] {
        return draw::buttonImage(140, 32, QString(), draw::sans(13, true), draw::redButton());
    });
    registerPicture("shell", "beste_alt_ende.png", [] {
        return draw::buttonImage(140, 32, QString(), draw::sans(13, true), draw::blueButton());
    });
    return true;
}();

} // namespace
