#include "SpielFixture.h"

#include <map>

namespace knusperjagd {
namespace {

class GeisterTest : public SpielFixture {
protected:
    void SetUp() override { starten(); }

    GeistDaten g(int i) const { return spiel.geist(i); }

    // One step of the ghosts; returns the direction ghost i chose.
    int schritt(int i)
    {
        spiel.GeisterBewegen();
        return g(i).Richtung;
    }
};

TEST_F(GeisterTest, GhostsLeaveTheHouseInOrder)
{
    std::map<int, int> draussenAb;
    for (int t = 1; t <= 2000 && draussenAb.size() < 4; ++t) {
        spiel.GeisterBewegen();
        for (int i = 1; i <= 4; ++i) {
            if (g(i).Draussen && !draussenAb.count(i)) {
                draussenAb[i] = t;
                EXPECT_EQ(g(i).Y, 184);
            }
        }
    }
    ASSERT_EQ(draussenAb.size(), 4u);
    EXPECT_EQ(draussenAb[1], 1);
    EXPECT_LT(draussenAb[1], draussenAb[3]);
    EXPECT_LT(draussenAb[3], draussenAb[2]);
    EXPECT_LT(draussenAb[2], draussenAb[4]);
}

TEST_F(GeisterTest, GhostOneLeavesTheDoorAsTheSourceSays)
{
    for (const int wahl : {kLinks, kRechts}) {
        platform::ScriptedRandomSource quelle({kRechts, wahl});
        Spiel s(quelle);
        s.neuesSpiel(1);
        s.GeisterBewegen();
        EXPECT_TRUE(s.geist(1).Draussen);
        EXPECT_EQ(s.geist(1).Richtung, wahl);
        EXPECT_EQ(s.geist(1).X, 224 + RichtungX[static_cast<std::size_t>(wahl)]);
        EXPECT_EQ(quelle.remaining(), 0u);
    }
}

TEST_F(GeisterTest, BetweenJunctionsAGhostKeepsItsWay)
{
    figurAuf(1, 1, kRechts);    // behind the ghost
    geistAuf(1, 1, 3, kRechts); // the next crossing is column 6
    for (int t = 0; t < 40; ++t) {
        EXPECT_EQ(schritt(1), kRechts);
    }
}

TEST_F(GeisterTest, AtAJunctionAGhostNeverReverses)
{
    figurAuf(5, 1, kRechts); // straight behind, left of the ghost
    geistAuf(1, 5, 6, kRechts);
    EXPECT_EQ(schritt(1), kUnten);
}

TEST_F(GeisterTest, FrightenedGhostRunsAwayFromTheFigure)
{
    struct Fall {
        int zeile, spalte, richtung;
        bool angst;
        int erwartet;
    };
    // (5, 6) is open on all sides; (5, 12) has no way down.
    const Fall faelle[] = {
        {5, 6, kUnten, true, kUnten},
        {5, 12, kUnten, true, kRechts},
        {5, 12, kUnten, false, kRechts},
        {5, 6, kRechts, false, kOben},
    };
    for (const Fall& f : faelle) {
        figurAuf(1, f.spalte, kLinks); // straight above
        geistAuf(1, f.zeile, f.spalte, f.richtung,
                 [&](GeistDaten& g) { g.Angst = f.angst ? 500 : 0; });
        EXPECT_EQ(schritt(1), f.erwartet) << f.zeile << "," << f.spalte << " " << f.angst;
    }
}

TEST_F(GeisterTest, LaterGhostsAimAheadOfTheFigure)
{
    // The figure runs left three cells right of the crossing (5, 6): ghost 2 aims four
    // cells left of it, past the crossing; ghost 1 aims at the figure itself.
    struct Fall {
        int geist, figurSpalte, erwartet;
    };
    const Fall faelle[] = {{1, 9, kRechts}, {2, 9, kLinks}, {2, 8, kRechts}};
    for (const Fall& f : faelle) {
        figurAuf(5, f.figurSpalte, kLinks);
        geistAuf(f.geist, 5, 6, kUnten);
        EXPECT_EQ(schritt(f.geist), f.erwartet)
            << "ghost " << f.geist << " figure " << f.figurSpalte;
    }
}

TEST_F(GeisterTest, FrightenedGhostMovesEverySecondTick)
{
    figurAuf(29, 26, kLinks);
    geistAuf(1, 1, 1, kRechts, [](GeistDaten& g) { g.Angst = 900; });
    int schritte = 0;
    for (int t = 0; t < 900; ++t) {
        const GeistDaten vorher = g(1);
        spiel.GeisterBewegen();
        schritte += (g(1).X != vorher.X || g(1).Y != vorher.Y) ? 1 : 0;
    }
    EXPECT_EQ(schritte, 450);
    EXPECT_EQ(g(1).Angst, 0);
}

TEST_F(GeisterTest, EyesReturnHomeAndLeaveWhole)
{
    figurAuf(29, 26, kLinks);
    geistAuf(2, 5, 6, kRechts, [](GeistDaten& g) {
        g.Augen = true;
        g.Tempo = 2;
        g.HausZaehler = 2;
    });
    int t = 0;
    while (g(2).Draussen && t < 3000) {
        spiel.GeisterBewegen();
        ++t;
    }
    ASSERT_FALSE(g(2).Draussen);
    EXPECT_EQ(g(2).X, 224);
    EXPECT_EQ(g(2).Y, 184 + 1);
    EXPECT_EQ(g(2).Tempo, 1);
    EXPECT_TRUE(g(2).Augen);
    while (g(2).Augen && t < 4000) {
        spiel.GeisterBewegen();
        ++t;
    }
    EXPECT_EQ(g(2).Y, 224 - 1); // whole again at y 224, already rising
    while (!g(2).Draussen && t < 5000) {
        spiel.GeisterBewegen();
        ++t;
    }
    EXPECT_TRUE(g(2).Draussen);
    EXPECT_FALSE(g(2).Augen);
    EXPECT_EQ(g(2).Tempo, 1);
}

} // namespace
} // namespace knusperjagd
