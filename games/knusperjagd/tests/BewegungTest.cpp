#include "SpielFixture.h"
#include "knusperjagd/rules/Wertung.h"

namespace knusperjagd::test {
namespace {

class BewegungTest : public SpielFixture {
protected:
    void SetUp() override { starten(); }

    // n ticks with the keys t held.
    void bewegen(int n, Tasten t = {}) { ticks(n, t); }
};

TEST_F(BewegungTest, HeldKeyTurnsOnlyAtACentreWithAnOpenSide)
{
    // Start (224, 376) heading right; above column 14 is a wall, above column 15 a dot.
    const Tasten hoch{.oben = true};
    bewegen(8, hoch);
    EXPECT_EQ(spiel.spieler().X, 232);
    EXPECT_EQ(spiel.spieler().Richtung, kRechts);
    bewegen(16, hoch);
    EXPECT_EQ(spiel.spieler().X, 248);
    EXPECT_EQ(spiel.spieler().Y, 376);
    bewegen(1, hoch);
    EXPECT_EQ(spiel.spieler().Richtung, kOben);
    EXPECT_EQ(spiel.spieler().X, 248);
    EXPECT_EQ(spiel.spieler().Y, 375);
}

TEST_F(BewegungTest, KeyReleasedBetweenCentresIsLostAndReversingWaitsForACentre)
{
    bewegen(3, {.oben = true}); // not on a centre
    bewegen(30);
    EXPECT_EQ(spiel.spieler().Richtung, kRechts);
    const int x = spiel.spieler().X;
    bewegen(1, {.links = true}); // offset 9: no reversal yet
    EXPECT_EQ(spiel.spieler().X, x + 1);
    bewegen(9, {.links = true});
    EXPECT_EQ(spiel.spieler().Richtung, kLinks);
}

TEST_F(BewegungTest, LaterOpenKeyWinsOverEarlier)
{
    bewegen(120); // to (23, 21): open up, down and left
    ASSERT_EQ(spiel.spieler().X, 21 * 16 + 8);
    bewegen(1, {.oben = true, .unten = true, .links = true});
    EXPECT_EQ(spiel.spieler().Richtung, kLinks);
}

TEST_F(BewegungTest, StandsAtAWallWhileTheMouthMoves)
{
    bewegen(120); // to (23, 21), column 22 is a wall; the mouth has run four rounds
    std::vector<int> muender;
    for (int i = 0; i < 40; ++i) {
        bewegen(1);
        muender.push_back(spiel.spieler().MundBild);
    }
    EXPECT_EQ(spiel.spieler().X, 21 * 16 + 8);
    std::vector<int> erwartet;
    for (const int m : {0, 1, 2, 3, 2, 1, 0, 1}) {
        erwartet.insert(erwartet.end(), 5, m);
    }
    // The mouth changes on every fifth tick: the first four ticks keep picture 0.
    erwartet.erase(erwartet.begin());
    muender.pop_back();
    EXPECT_EQ(muender, erwartet);
    EXPECT_EQ(spiel.figur(0).BildY, 128 + spiel.spieler().MundBild * 32);
    EXPECT_EQ(spiel.figur(0).BildX, kRechts * 32);
}

TEST_F(BewegungTest, DotAheadIsEatenFromTheCentreBeforeIt)
{
    bewegen(8); // on the centre of (23, 14); a dot in (23, 15)
    const int vorher = spiel.spieler().PunkteUebrig;
    const std::int32_t punkte = spiel.spieler().Punktzahl;
    bewegen(1);
    EXPECT_EQ(spiel.feld().feld(23, 15).Inhalt, kLeer);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, vorher - 1);
    EXPECT_EQ(spiel.spieler().Punktzahl, punkte + 10);
    EXPECT_TRUE(spiel.spieler().Gefressen);
    bewegen(1);
    EXPECT_FALSE(spiel.spieler().Gefressen); // nothing more until the next centre
    EXPECT_EQ(spiel.spieler().PunkteUebrig, vorher - 1);
}

TEST(AngstTest, PowerPillFrightensShorterOnEachLevel)
{
    struct Fall {
        int stufe, angst;
    };
    for (const Fall f : {Fall{1, 900}, Fall{3, 700}, Fall{8, 200}}) {
        EXPECT_EQ(angstTakte(f.stufe, 1), f.angst) << "level " << f.stufe;
    }
}

// A pill eaten: the ghosts outside are frightened and turn, those in the house are not.
class PilleTest : public BewegungTest {
protected:
    // The pill in (zeile, spalte) eaten from the cell von rows before it.
    Ergebnis pilleEssen(int zeile, int spalte, int von = -1)
    {
        fahreZu(zeile + von, spalte);
        punkteVorher = spiel.spieler().Punktzahl;
        vorher = {spiel.geist(1), spiel.geist(1), spiel.geist(2), spiel.geist(3), spiel.geist(4)};
        return tick();
    }

    // Each ghost outside that was not on a cell centre runs the other way now; eyes on
    // their way home go on as they were.
    void frightened(int angst)
    {
        int draussen = 0;
        augen = 0;
        for (int i = 1; i <= 4; ++i) {
            const GeistDaten& v = vorher[static_cast<std::size_t>(i)];
            const GeistDaten g = spiel.geist(i);
            if (!v.Draussen) {
                EXPECT_EQ(g.Angst, 0) << "ghost " << i << " in the house";
                continue;
            }
            if (v.Augen) {
                ++augen;
                EXPECT_EQ(g.Angst, 0) << "eyes of ghost " << i;
                EXPECT_TRUE(g.Augen);
                if (v.Versatz != 0) {
                    EXPECT_EQ(g.Richtung, v.Richtung) << "eyes of ghost " << i;
                }
                continue;
            }
            ++draussen;
            EXPECT_EQ(g.Angst, angst - 1) << "ghost " << i; // counted down in the same tick
            if (v.Versatz != 0) {
                EXPECT_EQ(g.Richtung, Gegenrichtung[static_cast<std::size_t>(v.Richtung)]);
            }
        }
        EXPECT_GT(draussen, 0);
    }

    // The figure steered straight to the pill in (zeile, spalte) until it is eaten.
    void pilleAnsteuern(int zeile, int spalte)
    {
        schritt(spielenBis(
            [&](const Ergebnis&) { return spiel.feld().feld(zeile, spalte).Inhalt == kLeer; },
            [&] {
                vorher = {spiel.geist(1), spiel.geist(1), spiel.geist(2), spiel.geist(3),
                          spiel.geist(4)};
                return Lotse::steuern(spiel, zeile, spalte);
            }));
    }

    std::array<GeistDaten, 5> vorher{};
    std::int32_t punkteVorher = 0;
    int augen = 0; // eyes on their way home when the pill was eaten
};

TEST_F(PilleTest, PowerPillFrightensTheGhostsOutsideByLevel)
{
    schritt(pilleEssen(23, 1));
    EXPECT_EQ(spiel.spieler().Punktzahl, punkteVorher + 10);
    EXPECT_EQ(spiel.spieler().GeisterKette, 0);
    EXPECT_EQ(spiel.feld().feld(23, 1).Inhalt, kLeer);
    frightened(angstTakte(1, 1));
}

TEST_F(PilleTest, SecondPillRestartsFrightAndReversesAgain)
{
    schritt(pilleEssen(3, 1, 1));
    schritt(pilleEssen(23, 1));
    int nochAngst = 0; // ghosts still frightened by the first pill
    for (int i = 1; i <= 4; ++i) {
        const GeistDaten& v = vorher[static_cast<std::size_t>(i)];
        if (v.Draussen && !v.Augen && v.Angst > 0) {
            ++nochAngst;
            EXPECT_LT(v.Angst, 900);
            EXPECT_EQ(spiel.geist(i).Angst, 900 - 1) << "ghost " << i;
        }
    }
    EXPECT_GT(nochAngst, 0);
    frightened(900);
}

TEST_F(PilleTest, EyesOnTheirWayHomeAreNotFrightened)
{
    // The pill in (3, 26), a ghost eaten, then the pill in (3, 1) while eyes are on their way.
    pilleAnsteuern(3, 26);
    ASSERT_GT(geistFressen(), 0);
    pilleAnsteuern(3, 1);
    frightened(angstTakte(1, 1));
    EXPECT_GT(augen, 0);
}

TEST_F(BewegungTest, TunnelWrapsWithoutLosingTheOffset)
{
    fahreZu(14, 2);
    bewegen(16, {.links = true});
    ASSERT_EQ(spiel.spieler().X, 24); // the centre of (14, 1), heading left
    ASSERT_EQ(spiel.spieler().Richtung, kLinks);
    bewegen(8);
    EXPECT_EQ(spiel.spieler().X, 16);
    EXPECT_EQ(spiel.spieler().Versatz, 8);
    bewegen(1);
    EXPECT_EQ(spiel.spieler().X, 431);
    EXPECT_EQ(spiel.spieler().Versatz, 7);
    bewegen(7);
    EXPECT_EQ(spiel.spieler().X, 424); // centre of column 26
    EXPECT_EQ(spiel.spieler().Versatz, 0);
    bewegen(7, {.rechts = true}); // turns on the centre, then runs on to the edge
    EXPECT_EQ(spiel.spieler().X, 431);
    bewegen(1);
    EXPECT_EQ(spiel.spieler().X, 16);
}

} // namespace
} // namespace knusperjagd::test
