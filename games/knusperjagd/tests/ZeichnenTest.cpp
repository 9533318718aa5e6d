// The drawing of the field below the window: sprites on the pictures, and a long play
// drawn as the window draws it.
#include "SpielFixture.h"
#include "knusperjagd/ui/Zeichner.h"
#include "shell/ui/Bild.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A long play with ghosts eaten, to the game's end: the field is the clean maze with the dots
// not yet eaten, however the sprites crossed and wherever the eyes were placed.
class SpurenTest : public SpielFixture {
protected:
    void zeichnen(const Ergebnis& e) { zeichner.ausfuehren(e.zeichnen, spiel.feld()); }

    QImage feld{kFeldBreite, kFeldHoehe, QImage::Format_RGB32};
    QImage status{kFeldBreite, 32, QImage::Format_RGB32};
    Zeichner zeichner{feld, status, shell::bildImage(QStringLiteral(":/knusperjagd/labyrinth.png")),
                      shell::bildImage(QStringLiteral(":/knusperjagd/tiles.png"))};
};

TEST_F(SpurenTest, ALongPlayWithGhostsEatenLeavesTheCleanMazeWithoutTheEatenDots)
{
    zeichnen(spiel.neuesSpiel(1));
    int geister = 0;
    int takte = 0;
    Ergebnis e;
    for (int schritt = 0; schritt < 20000 && !e.spielEnde; ++schritt) {
        if (spiel.bereitLaeuft()) {
            zeichnen(spiel.BereitTakt());
            continue;
        }
        // The figure hunts until six ghosts are eaten, then runs into ghost 1.
        const GeistDaten g = spiel.geist(1);
        e = spiel.tick(geister < 6 ? Lotse::pillenJagd(spiel, 4)
                                   : Lotse::direkt(spiel, Lotse::zelle(g.Y), Lotse::zelle(g.X)));
        zeichnen(e);
        geister += static_cast<int>(std::count(e.sounds.begin(), e.sounds.end(), Ton::EsseGeist));
        ++takte;
    }
    ASSERT_TRUE(e.spielEnde);
    ASSERT_GE(geister, 6);
    ASSERT_EQ(spiel.spieler().Stufe, 1); // the field was never painted anew
    ASSERT_LT(spiel.spieler().PunkteUebrig, 244 - 40);

    // The maze as eaten, and the fruit where it is still on the board.
    QImage sauber(kFeldBreite, kFeldHoehe, QImage::Format_RGB32);
    Zeichner neu(sauber, status, zeichner.pctpicture(),
                 shell::bildImage(QStringLiteral(":/knusperjagd/tiles.png")));
    Zeichenliste erwartet{{Zeichenbefehl::Art::Labyrinth}};
    if (spiel.spieler().FruchtDa && !spiel.spieler().FruchtWeg) {
        erwartet.push_back({Zeichenbefehl::Art::Figur, kFruchtX, kFruchtY, fruchtBildX(1),
                            fruchtBildY(1), fruchtBildX(1) + 128, 5});
    }
    neu.ausfuehren(erwartet, spiel.feld());
    int anders = 0;
    for (int y = 0; y < kFeldHoehe; ++y) {
        for (int x = 0; x < kFeldBreite; ++x) {
            anders += feld.pixel(x, y) != sauber.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(anders, 0) << "pixels differ after " << takte << " ticks";
}

} // namespace
} // namespace knusperjagd::test
