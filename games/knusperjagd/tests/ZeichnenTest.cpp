// The drawing of the field below the window: sprites on the pictures.
#include "knusperjagd/ui/Zeichner.h"

#include <gtest/gtest.h>

namespace knusperjagd::test {
namespace {

// A sprite is the field ANDed with its mask, then ORed with its picture, also where it
// stands partly outside the field (the tunnel).
TEST(ZeichnerSprite, MaskThenPictureAlsoWhereCutAtTheEdges)
{
    QImage feld(64, 48, QImage::Format_RGB32);
    QImage status(64, 32, QImage::Format_RGB32);
    QImage blatt(256, 352, QImage::Format_RGB32);
    auto muster = [](int x, int y) {
        return 0xFF000000u | static_cast<quint32>(x * 7919 + y * 104729);
    };
    for (int y = 0; y < blatt.height(); ++y) {
        for (int x = 0; x < blatt.width(); ++x) {
            blatt.setPixel(x, y, muster(x + 3, y * 5));
        }
    }
    for (const QPoint wo : {QPoint(10, 5), QPoint(-10, 30), QPoint(50, -20)}) {
        for (int y = 0; y < feld.height(); ++y) {
            for (int x = 0; x < feld.width(); ++x) {
                feld.setPixel(x, y, muster(y, x));
            }
        }
        const QImage vorher = feld.copy();
        Zeichner z(feld, status, QImage(64, 48, QImage::Format_RGB32), blatt);
        Zeichenbefehl b;
        b.art = Zeichenbefehl::Art::Figur;
        b.x = wo.x();
        b.y = wo.y();
        b.bildX = 32;
        b.bildY = 64;
        b.maskeX = 160;
        z.ausfuehren({b}, Labyrinth());
        for (int y = 0; y < feld.height(); ++y) {
            for (int x = 0; x < feld.width(); ++x) {
                const QPoint s = QPoint(x, y) - wo;
                const bool drin = s.x() >= 0 && s.x() < 32 && s.y() >= 0 && s.y() < 32;
                const QRgb erwartet =
                    drin ? (vorher.pixel(x, y) & blatt.pixel(160 + s.x(), 64 + s.y())) |
                               blatt.pixel(32 + s.x(), 64 + s.y())
                         : vorher.pixel(x, y);
                ASSERT_EQ(feld.pixel(x, y), erwartet)
                    << wo.x() << "," << wo.y() << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace knusperjagd::test
