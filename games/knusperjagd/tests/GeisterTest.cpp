/*
 * Checks how the ghosts behave: when and in which order they leave the house, which way ghost 1
 * takes from the door, how geistWaehlt picks a direction on a cell centre, and how frightened
 * ghosts and eyes move. The whole-game tests run a Spiel through the SpielFixture helpers and
 * steer the figure with Lotse. WahlTest calls geistWaehlt directly on a freshly built Labyrinth,
 * with hand-set ghost and figure records placed on cell centres.
 */
#include "knusperjagd/rules/Geister.h"
#include "SpielFixture.h"

#include <map>

namespace knusperjagd::test {
namespace {

using GeisterTest = SpielFixture;

TEST_F(GeisterTest, GhostsLeaveTheHouseInOrder)
{
    // t counts predicate calls, and draussenAb keeps the first value of t at which each ghost is
    // seen outside.
    starten();
    std::map<int, int> draussenAb;
    int t = 0;
    // Steering to cell (4, 1) gives the run a fixed course, so the exit order depends on the
    // ghosts alone.
    schritt(spielenBis(
        [&](const Ergebnis&) {
            ++t;
            for (int i = 1; i <= 4; ++i) {
                if (spiel.geist(i).Draussen && !draussenAb.count(i)) {
                    draussenAb[i] = t;
                    // 184 is 11 * 16 + 8, the centre of row 11, the door row that
                    // EyesHeadForTheDoor names.
                    EXPECT_EQ(spiel.geist(i).Y, 184);
                }
            }
            return draussenAb.size() == 4;
        },
        [this] { return Lotse::steuern(spiel, 4, 1); }));
    // This must be an ASSERT, because std::map::operator[] below would insert a 0 for a ghost that
    // never left.
    ASSERT_EQ(draussenAb.size(), 4u);
    EXPECT_EQ(spiel.spieler().Leben, 3);
    EXPECT_EQ(draussenAb[1], 1);
    EXPECT_LT(draussenAb[1], draussenAb[3]);
    EXPECT_LT(draussenAb[3], draussenAb[2]);
    EXPECT_LT(draussenAb[2], draussenAb[4]);
}

// Each pass gives the source two scripted values, kRechts and then the direction under test, and
// builds its own Spiel on that source.
TEST_F(GeisterTest, GhostOneLeavesTheDoorAsTheSourceSays)
{
    for (const int wahl : {kLinks, kRechts}) {
        platform::ScriptedRandomSource quelle({kRechts, wahl});
        Spiel s(quelle);
        schritt(s.neuesSpiel(1));
        // Nine BereitTakt calls run through the ready phase, so the single tick() below is the
        // first tick of play.
        for (int takt = 0; takt < 9; ++takt) {
            schritt(s.BereitTakt()); // the ready phase of a new game
        }
        schritt(s.tick({}));
        EXPECT_TRUE(s.geist(1).Draussen);
        EXPECT_EQ(s.geist(1).Richtung, wahl);
        // Ghost 1 starts at x 224 and has taken one step of RichtungX in the chosen direction.
        EXPECT_EQ(s.geist(1).X, 224 + RichtungX[static_cast<std::size_t>(wahl)]);
        // remaining() of 0 shows the game drew exactly the two scripted values, no more and no
        // fewer.
        EXPECT_EQ(quelle.remaining(), 0u);
    }
}

// The choice of a ghost on a cell centre, from the ghost's and the figure's records.
class WahlTest : public ::testing::Test {
protected:
    WahlTest() { labyrinth.aufbauen(); }

    // A cell centre is index * 16 + 8; for example column 1 gives x 24 and row 5 gives y 88.
    void figurAuf(int zeile, int spalte, int richtung)
    {
        figur.X = spalte * 16 + 8;
        figur.Y = zeile * 16 + 8;
        figur.Richtung = richtung;
    }

    // angst 0 and augen false give an ordinary chasing ghost, already outside the house.
    int wahl(int i, int zeile, int spalte, int richtung, int angst = 0, bool augen = false) const
    {
        GeistDaten g;
        g.Draussen = true;
        g.X = spalte * 16 + 8;
        g.Y = zeile * 16 + 8;
        g.Richtung = richtung;
        g.Angst = angst;
        g.Augen = augen;
        return geistWaehlt(labyrinth, i, g, figur);
    }

    Labyrinth labyrinth;
    SpielerZustand figur;
};

TEST_F(WahlTest, BetweenJunctionsAGhostKeepsItsWay)
{
    figurAuf(1, 1, kRechts);                     // behind the ghost
    // The figure sits behind the ghost, so only the rule against turning between junctions keeps
    // it heading right.
    for (int spalte = 3; spalte < 6; ++spalte) { // the next crossing is column 6
        EXPECT_EQ(wahl(1, 1, spalte, kRechts), kRechts) << spalte;
    }
}

TEST_F(WahlTest, AtAJunctionAGhostNeverReverses)
{
    figurAuf(5, 1, kRechts); // straight behind, left of the ghost
    // Turning back left towards the figure is excluded, so the ghost must pick another open side,
    // and the expected pick is down.
    EXPECT_EQ(wahl(1, 5, 6, kRechts), kUnten);
}

TEST_F(WahlTest, FrightenedGhostRunsAwayFromTheFigure)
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
        // An Angst of 500 marks a frightened ghost. With the figure straight above, a frightened
        // ghost at (5, 6) keeps going down, away from it, and a chasing ghost heading right turns
        // up towards it. At (5, 12) both cases give right.
        EXPECT_EQ(wahl(1, f.zeile, f.spalte, f.richtung, f.angst ? 500 : 0), f.erwartet)
            << f.zeile << "," << f.spalte << " " << f.angst;
    }
}

TEST_F(WahlTest, LaterGhostsAimAheadOfTheFigure)
{
    // The figure runs left three cells right of the crossing (5, 6): ghost 2 aims four
    // cells left of it, past the crossing; ghost 1 aims at the figure itself.
    struct Fall {
        int geist, figurSpalte, erwartet;
    };
    // With the figure at column 9, ghost 2 aims at column 5, one cell past the crossing, so it
    // turns left. Ghost 1 aims at column 9 itself and turns right.
    const Fall faelle[] = {{1, 9, kRechts}, {2, 9, kLinks}, {2, 8, kRechts}};
    for (const Fall& f : faelle) {
        figurAuf(5, f.figurSpalte, kLinks);
        EXPECT_EQ(wahl(f.geist, 5, 6, kUnten), f.erwartet)
            << "ghost " << f.geist << " figure " << f.figurSpalte;
    }
}

TEST_F(WahlTest, EyesHeadForTheDoor)
{
    figurAuf(29, 26, kLinks);
    // Eyes ignore the figure, which is far off at (29, 26), and steer for the door.
    EXPECT_EQ(wahl(2, 5, 6, kRechts, 0, true), kRechts); // the door (11, 14) lies right
}

// A pill eaten in play; the ghosts it frightens.
class AngstGeisterTest : public SpielFixture {
protected:
    void SetUp() override
    {
        starten();
        fahreZu(4, 1);
        // Because fahreZu left the figure on (4, 1), the next tick moves it onto the pill.
        schritt(tick()); // the pill in (3, 1), with all four ghosts outside
    }
};

TEST_F(AngstGeisterTest, FrightenedGhostMovesEverySecondTick)
{
    int i = 1;
    // Finds the first frightened ghost; i becomes 5 when none is, and the ASSERT below stops
    // there.
    while (i <= 4 && spiel.geist(i).Angst == 0) {
        ++i;
    }
    ASSERT_LE(i, 4);
    const int angst = spiel.geist(i).Angst;
    int schritte = 0;
    std::vector<bool> bewegt;
    // The loop runs exactly Angst ticks, and the final check needs Angst back at 0 by then, so
    // Angst must drop by one per tick.
    for (int t = 0; t < angst; ++t) {
        const GeistDaten vorher = spiel.geist(i);
        ASSERT_FALSE(tick().bereitStarten) << "caught"; // the figure waits in the corner (1, 1)
        ASSERT_FALSE(spiel.geist(i).Augen) << "eaten";
        bewegt.push_back(spiel.geist(i).X != vorher.X || spiel.geist(i).Y != vorher.Y);
        schritte += bewegt.back() ? 1 : 0;
    }
    for (std::size_t t = 1; t < bewegt.size(); ++t) {
        // Moves and pauses alternate on every tick, so the ghost is never still twice in a row.
        EXPECT_NE(bewegt[t], bewegt[t - 1]) << "tick " << t;
    }
    // For example, Angst 500 allows 249.5 to 250.5 steps, which means exactly 250.
    EXPECT_NEAR(schritte, angst / 2.0, 0.5);
    EXPECT_EQ(spiel.geist(i).Angst, 0);
}

TEST_F(AngstGeisterTest, EyesReturnHomeAndLeaveWhole)
{
    // geistFressen gives the index of the eaten ghost, and the ASSERT requires that one was eaten.
    const int i = geistFressen();
    ASSERT_GT(i, 0);
    EXPECT_EQ(spiel.geist(i).Tempo, 2);
    // Each stage plays at most 3000 ticks while Lotse::steuern heads for the nearest dot.
    const auto weiter = [&](const std::function<bool()>& bis) {
        schritt(spielenBis([&](const Ergebnis&) { return bis(); },
                           [this] { return Lotse::steuern(spiel); }, 3000));
    };
    weiter([&] { return !spiel.geist(i).Draussen; });
    ASSERT_FALSE(spiel.geist(i).Draussen);
    EXPECT_EQ(spiel.geist(i).X, 224);
    // The eyes are back inside at x 224, one pixel below y 184, and they move at Tempo 1 again.
    EXPECT_EQ(spiel.geist(i).Y, 184 + 1);
    EXPECT_EQ(spiel.geist(i).Tempo, 1);
    EXPECT_TRUE(spiel.geist(i).Augen);
    weiter([&] { return !spiel.geist(i).Augen; });
    EXPECT_EQ(spiel.geist(i).Y, 224 - 1); // whole again at y 224, already rising
    weiter([&] { return spiel.geist(i).Draussen; });
    EXPECT_TRUE(spiel.geist(i).Draussen);
    EXPECT_FALSE(spiel.geist(i).Augen);
    EXPECT_EQ(spiel.geist(i).Tempo, 1);
}

} // namespace
} // namespace knusperjagd::test
