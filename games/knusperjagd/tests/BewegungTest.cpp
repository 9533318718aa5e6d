#include "SpielFixture.h"

namespace knusperjagd {
namespace {

class BewegungTest : public SpielFixture {
protected:
    void SetUp() override
    {
        starten();
        geisterWeg();
    }

    // Moves the figure alone, n ticks.
    void bewegen(int n, Tasten t = {})
    {
        for (int i = 0; i < n; ++i) {
            spiel.SpielerBewegen(t);
        }
    }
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
    figurAuf(5, 6, kRechts); // a crossing open on all four sides
    bewegen(1, {.oben = true, .unten = true, .links = true});
    EXPECT_EQ(spiel.spieler().Richtung, kLinks);
}

TEST_F(BewegungTest, StandsAtAWallWhileTheMouthMoves)
{
    figurAuf(23, 21, kRechts); // column 22 is a wall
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
    figurAuf(29, 2, kRechts);
    const int vorher = spiel.spieler().PunkteUebrig;
    const std::int32_t punkte = spiel.spieler().Punktzahl;
    spiel.SpielerBewegen({});
    EXPECT_EQ(spiel.feld().feld(29, 3).Inhalt, kLeer);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, vorher - 1);
    EXPECT_EQ(spiel.spieler().Punktzahl, punkte + 10);
    EXPECT_TRUE(spiel.spieler().Gefressen);
    spiel.SpielerBewegen({});
    EXPECT_FALSE(spiel.spieler().Gefressen); // nothing more until the next centre
    EXPECT_EQ(spiel.spieler().PunkteUebrig, vorher - 1);
}

TEST_F(BewegungTest, PowerPillFrightensTheGhostsOutsideByLevel)
{
    struct Fall {
        int stufe, angst;
    };
    for (const Fall f : {Fall{1, 900}, Fall{3, 700}, Fall{8, 200}}) {
        stellen([&](Stellung& s) {
            s.labyrinth.aufbauen();
            s.Spieler.Stufe = f.stufe;
            s.Spieler.GeisterKette = 3;
            s.Geist[3].Draussen = false;
            s.Geist[3].Richtung = kOben;
        });
        figurAuf(22, 1, kUnten); // the pill at (23, 1) lies ahead
        geistAuf(1, 5, 1, kRechts);
        geistAuf(2, 5, 3, kLinks, [](GeistDaten& g) { g.Augen = true; });
        const std::int32_t punkte = spiel.spieler().Punktzahl;
        spiel.SpielerBewegen({});
        EXPECT_EQ(spiel.spieler().Punktzahl, punkte + 10);
        EXPECT_EQ(spiel.spieler().GeisterKette, 0);
        EXPECT_EQ(spiel.geist(1).Angst, f.angst) << "level " << f.stufe;
        EXPECT_EQ(spiel.geist(1).Richtung, kLinks);
        EXPECT_EQ(spiel.geist(2).Angst, 0);
        EXPECT_EQ(spiel.geist(2).Richtung, kLinks);
        EXPECT_EQ(spiel.geist(3).Angst, 0);
        EXPECT_EQ(spiel.geist(3).Richtung, kOben);
    }
}

TEST_F(BewegungTest, SecondPillRestartsFrightAndReversesAgain)
{
    figurAuf(22, 1, kUnten);
    geistAuf(1, 5, 1, kRechts, [](GeistDaten& g) { g.Angst = 123; });
    spiel.SpielerBewegen({});
    EXPECT_EQ(spiel.geist(1).Angst, 900);
    EXPECT_EQ(spiel.geist(1).Richtung, kLinks);
}

TEST_F(BewegungTest, TunnelWrapsWithoutLosingTheOffset)
{
    figurAuf(14, 1, kLinks);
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
} // namespace knusperjagd
