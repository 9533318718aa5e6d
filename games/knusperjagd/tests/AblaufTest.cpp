/*
 * Drives the rules object through stretches of play and checks what each tick returns (drawing
 * commands, sounds, ready-phase flags) together with the player's and ghosts' state read back
 * afterwards. The SpielFixture helpers start a game, step ticks with or without steering, and stop
 * on a condition. Each test first reaches a scene, such as a pill eaten, the fruit shown or one
 * dot left, and then inspects a single Ergebnis. The pure scoring functions from Wertung.h are
 * checked directly with tables of cases.
 */
#include "SpielFixture.h"
#include "knusperjagd/rules/Wertung.h"

#include <vector>

namespace knusperjagd::test {

namespace {

using Art = Zeichenbefehl::Art;

// Adds a scene with a pill just eaten and keeps that tick's Ergebnis, so a test can look at it
// after it has already stepped on.
class AblaufTest : public SpielFixture {
protected:
    // The pill in (3, 1) eaten from (4, 1), with all four ghosts outside by then.
    void pilleOben()
    {
        // With the game started, the figure is led to (4, 1), and the single tick after that is
        // the one that eats the pill in (3, 1).
        starten();
        fahreZu(4, 1);
        angstTick = tick();
    }

    Ergebnis angstTick;
    // Updated on every tick by the ghost-points test, so each gain it records is the points of
    // that one tick alone.
    std::int32_t stand = 0; // the score before the tick
};

TEST_F(AblaufTest, NewGameBlinksFourTimesThenRuns)
{
    const Ergebnis& e = spiel.neuesSpiel(1);
    EXPECT_TRUE(e.bereitStarten);
    EXPECT_TRUE(hat(e, Ton::Startmusik));
    // A new game paints the clean maze once, together with one Figur command for the figure and
    // one for each of the four ghosts.
    EXPECT_EQ(zaehle(e, Art::Labyrinth), 1);
    EXPECT_EQ(zaehle(e, Art::Figur), 5);
    ASSERT_TRUE(befehl(e, Art::Status).has_value());
    EXPECT_EQ(befehl(e, Art::Status)->leben, 3);
    EXPECT_TRUE(spiel.spielAktiv());
    // A fresh level holds 244 dots and pills, the same count a cleared level is refilled to.
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 244);
    // Four blinks: the ready text is on at every other step, eight steps in all.
    EXPECT_EQ(bereitTexte(),
              (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_FALSE(spiel.bereitPhase());
    EXPECT_TRUE(spiel.neuesSpiel(1).zeichnen.empty()); // refused while the game runs
}

TEST_F(AblaufTest, CaughtLosesALifeAndBlinksThreeTimes)
{
    starten();
    const Ergebnis& e = bisGefangen();
    EXPECT_TRUE(hat(e, Ton::Tot));
    EXPECT_TRUE(e.bereitStarten);
    EXPECT_EQ(spiel.spieler().Leben, 2);
    EXPECT_EQ(spiel.spieler().X, 224);
    // Losing a life puts the figure and the ghosts back on their start places, shown here by the
    // figure's x of 224 and ghost 1's y of 184.
    EXPECT_EQ(spiel.geist(1).Y, 184);
    EXPECT_EQ(befehl(e, Art::Status)->leben, 2);
    EXPECT_EQ(zaehle(e, Art::Figur), 5);
    // Only five steps here, three blinks, against eight for a new game.
    EXPECT_EQ(bereitTexte(), (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(AblaufTest, DotEatenInTheCaughtTickIsErased)
{
    starten();
    ticks(120 + 143); // to (23, 21), waiting there until ghost 1 comes down column 21
    // Holding up, the figure eats the dot in (21, 21) in the same tick the ghost catches it. That
    // cell must still be erased with a Zelle command at pixel (336, 336), which is 21 * 16 for
    // both axes.
    const Ergebnis& e = bisGefangen({.oben = true});
    EXPECT_EQ(spiel.feld().feld(21, 21).Inhalt, kLeer);
    const std::optional<Zeichenbefehl> zelle = befehl(e, Art::Zelle);
    ASSERT_TRUE(zelle.has_value());
    EXPECT_EQ(zelle->x, 21 * 16);
    EXPECT_EQ(zelle->y, 21 * 16);
    EXPECT_EQ(spiel.spieler().Leben, 2);
}

TEST(GeistPunkteTest, GhostPointsDoubleUpTo1600)
{
    // The chain is clamped to 1..4 before indexing. For example a chain of 5 gives index 3, so
    // 1600 again.
    const std::vector<std::int32_t> punkte{geistPunkte(1), geistPunkte(2), geistPunkte(3),
                                           geistPunkte(4), geistPunkte(5)};
    EXPECT_EQ(punkte, (std::vector<std::int32_t>{200, 400, 800, 1600, 1600}));
}

TEST_F(AblaufTest, GhostPointsDoubleAfterOnePillAndRestartWithTheNext)
{
    pilleOben();
    std::vector<std::int32_t> gewinne;
    // Chases for up to 900 ticks until the given number of ghosts is eaten. On each EsseGeist tick
    // the gain is the score change minus 10 when a dot was eaten in the same tick.
    auto jagd = [&](std::size_t geister) {
        schritt(spielenBis(
            [&](const Ergebnis& e) {
                if (hat(e, Ton::EsseGeist)) {
                    gewinne.push_back(spiel.spieler().Punktzahl - stand -
                                      (spiel.spieler().Gefressen ? 10 : 0));
                    for (int i = 1; i <= 4; ++i) {
                        const GeistDaten g = spiel.geist(i);
                        // Eyes moving 2 pixels a tick must stand on an even x, as every cell
                        // centre (16 * c + 8) is even, and must be drawn with the eyes picture.
                        if (g.Augen && g.Tempo == 2) {
                            EXPECT_EQ(g.X % 2, 0);
                            EXPECT_EQ(spiel.figur(i).BildX, kAugenBildX);
                        }
                    }
                }
                stand = spiel.spieler().Punktzahl;
                return gewinne.size() == geister;
            },
            [this] { return jagen(); }, 900));
    };
    stand = spiel.spieler().Punktzahl;
    jagd(2);
    EXPECT_EQ(gewinne, (std::vector<std::int32_t>{200, 400}));
    EXPECT_EQ(spiel.spieler().Leben, 3); // eyes catch nobody
    // The pill in (23, 1) is eaten from (22, 1); the next ghost must count 200 again, not 800.
    fahreZu(22, 1);
    schritt(tick()); // the next pill, in (23, 1)
    gewinne.clear();
    stand = spiel.spieler().Punktzahl;
    jagd(1);
    EXPECT_EQ(gewinne, (std::vector<std::int32_t>{200}));
}

TEST(ExtraLebenTest, ExtraLivesAtTenFiftyAndHundredThousand)
{
    struct Fall {
        std::int32_t vorher, punkte;
        int extra;
    };
    // Each crossing counts once. 8500 + 1600 = 10100 passes 10000, giving 1. Starting exactly at
    // 10000 gives 0, since vorher must lie below the threshold. 9000 + 45000 = 54000 passes both
    // 10000 and 50000, giving 2.
    const Fall faelle[] = {
        {8500, 1600, 1}, {9990, 10, 1},     {10000, 1600, 0}, {49000, 1000, 1},
        {99990, 10, 1},  {100000, 4000, 0}, {9000, 45000, 2},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(extraLeben(f.vorher, f.vorher + f.punkte), f.extra)
            << f.vorher << " + " << f.punkte;
    }
}

TEST_F(AblaufTest, HighScoreFollowsTheScore)
{
    // A loaded record of 15 stays shown while the score is 10, and is taken over by the score once
    // the score reaches 20.
    spiel.laden(15);
    starten();
    ticks(9); // the dot in (23, 15)
    ASSERT_EQ(spiel.spieler().Punktzahl, 10);
    EXPECT_EQ(spiel.rekord(), 15);
    ticks(16); // and the one in (23, 16)
    ASSERT_EQ(spiel.spieler().Punktzahl, 20);
    EXPECT_EQ(spiel.rekord(), 20);
}

// The fruit of level 1, shown at tick 4000 of the level while the figure eats on.
class FruchtTest : public AblaufTest {
protected:
    // Eats on until a tick draws sprite slot 5, the fruit.
    Ergebnis fruchtZeigen()
    {
        starten();
        return essenBis([](const Ergebnis& e) { return befehl(e, Art::Figur, 5).has_value(); });
    }
};

TEST_F(FruchtTest, FruitShownAtTick4000)
{
    const Ergebnis e = fruchtZeigen();
    EXPECT_EQ(spiel.spieler().Takte, 4000);
    const std::optional<Zeichenbefehl> frucht = befehl(e, Art::Figur, 5);
    ASSERT_TRUE(frucht.has_value());
    // The sprite's top-left is 16 pixels left of and above the fruit's centre (232, 280).
    // fruchtErreicht accepts x within 15 of 232 on that line.
    EXPECT_EQ(frucht->x, 216);
    EXPECT_EQ(frucht->y, 264);
    EXPECT_EQ(frucht->bildX, fruchtBildX(1));
    EXPECT_EQ(frucht->bildY, 256);
    EXPECT_EQ(frucht->maskeX, fruchtBildX(1) + 128);
    EXPECT_TRUE(spiel.spieler().FruchtDa);
    // Level 3's fruit picture lies two 32-pixel columns in, at x 64; level 5's lies on the row at
    // y 288.
    EXPECT_EQ(fruchtBildX(3), 64);
    EXPECT_EQ(fruchtBildY(3), 256);
    EXPECT_EQ(fruchtBildY(5), 288);
}

TEST(FruchtOrtTest, FruitIsEatenOnItsLineOnlyWorth500PerLevel)
{
    struct Fall {
        int x, y;
        bool gegessen;
    };
    // 216 and 248 are one pixel outside 217..247, and y 279 is off the line; only the two ends of
    // the range count.
    for (const Fall f : {Fall{216, 280, false}, Fall{248, 280, false}, Fall{232, 279, false},
                         Fall{217, 280, true}, Fall{247, 280, true}}) {
        EXPECT_EQ(fruchtErreicht(f.x, f.y), f.gegessen) << f.x << "," << f.y;
    }
    EXPECT_EQ(fruchtPunkte(3), 1500);
}

TEST_F(FruchtTest, FruitEatenIsTakenOffTheBoard)
{
    schritt(fruchtZeigen());
    const std::int32_t vorher = spiel.spieler().Punktzahl;
    const Ergebnis weg = spielenBis([](const Ergebnis& e) { return hat(e, Ton::EsseFrucht); },
                                    [this] { return Lotse::steuern(spiel, 17, 14); }, 1000);
    ASSERT_TRUE(hat(weg, Ton::EsseFrucht));
    EXPECT_EQ(spiel.spieler().Y, 280);
    EXPECT_EQ(spiel.spieler().Punktzahl - vorher, fruchtPunkte(1));
    EXPECT_TRUE(befehl(weg, Art::Zurueck, 5).has_value());
    EXPECT_TRUE(spiel.spieler().FruchtWeg);
    EXPECT_FALSE(spiel.spieler().FruchtDa);
    // The fruit's background is restored once only; the following tick leaves slot 5 alone.
    EXPECT_FALSE(befehl(tick(), Art::Zurueck, 5).has_value());
}

TEST_F(FruchtTest, FruitLeavesAtTick5000)
{
    schritt(fruchtZeigen());
    // The tick that begins at 5000 takes the fruit off the board.
    const Ergebnis e = essenBis([this](const Ergebnis&) { return spiel.spieler().Takte == 5001; });
    ASSERT_EQ(spiel.spieler().Takte, 5001);
    EXPECT_TRUE(befehl(e, Art::Zurueck, 5).has_value());
    EXPECT_TRUE(spiel.spieler().FruchtWeg);
}

TEST_F(FruchtTest, NoUnseenFruitAfterANewGame)
{
    schritt(fruchtZeigen());
    Ergebnis e;
    // Each capture costs one life, so the loop ends when the game does.
    while (!e.spielEnde && spiel.spielAktiv()) {
        bereitBisEnde();
        e = bisGefangen();
    }
    EXPECT_TRUE(e.spielEnde);
    // The fruit shown in the old game is still marked present after it ends.
    EXPECT_TRUE(spiel.spieler().FruchtDa);
    schritt(spiel.neuesSpiel(1));
    EXPECT_FALSE(spiel.spieler().FruchtDa);
    bereitBisEnde();
    fahreZu(17, 14); // where the fruit would be eaten, long before tick 4000
    const std::int32_t vorher = spiel.spieler().Punktzahl;
    // The centre of (17, 14) is x 232; one tick left reaches 231, inside the fruit range, yet no
    // points come because neuesSpiel cleared the fruit.
    ticks(1, {.links = true});
    EXPECT_EQ(spiel.spieler().X, 231);
    EXPECT_EQ(spiel.spieler().Punktzahl, vorher);
}

TEST_F(AblaufTest, LastDotClearsTheLevelInTheSameTick)
{
    starten();
    SpielerZustand vorher = spiel.spieler();
    // Remembers the state from the last tick before the level changes, so the clearing tick can be
    // compared with it.
    const Ergebnis e = essenBis([&](const Ergebnis&) {
        if (spiel.spieler().Stufe == 2) {
            return true;
        }
        vorher = spiel.spieler();
        return false;
    });
    ASSERT_EQ(spiel.spieler().Stufe, 2);
    EXPECT_EQ(vorher.PunkteUebrig, 1);
    EXPECT_EQ(spiel.spieler().Punktzahl, vorher.Punktzahl + 1010);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 244);
    // The tick counter starts at 0 in the new level, and the ready phase is the full eight steps
    // of a new game.
    EXPECT_EQ(spiel.spieler().Takte, 0);
    EXPECT_EQ(spiel.spieler().Leben, vorher.Leben);
    EXPECT_FALSE(spiel.spieler().FruchtDa); // no unseen fruit in the new level
    EXPECT_FALSE(spiel.spieler().FruchtWeg);
    EXPECT_TRUE(e.bereitStarten);
    EXPECT_TRUE(hat(e, Ton::Startmusik));
    EXPECT_EQ(befehl(e, Art::Status)->stufe, 2);
    EXPECT_EQ(bereitTexte().size(), 8u);
}

TEST_F(AblaufTest, CaughtWithTheLastDotLosesALifeFirst)
{
    starten();
    // Eats until one dot is left; the next assertion pins it to (5, 25).
    schritt(essenBis([this](const Ergebnis&) { return spiel.spieler().PunkteUebrig == 1; }));
    ASSERT_EQ(spiel.spieler().PunkteUebrig, 1);
    ASSERT_EQ(spiel.feld().inhalt(5, 25), kPunkt); // the last dot
    fahreZu(5, 2);
    const int leben = spiel.spieler().Leben;
    // Straight along row 5 to the last dot, into a ghost coming the other way.
    const Ergebnis e = spielenBis([](const Ergebnis&) { return false; },
                                  [this] { return Lotse::direkt(spiel, 5, 25); }, 3000);
    // The dot is eaten and the life lost in the same tick, and the erasing Zelle command still
    // comes.
    EXPECT_EQ(spiel.feld().inhalt(5, 25), kLeer);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 0);
    EXPECT_EQ(spiel.spieler().Leben, leben - 1);
    EXPECT_EQ(spiel.spieler().Stufe, 1);
    EXPECT_TRUE(befehl(e, Art::Zelle).has_value());
    // The five-step ready phase of a capture comes first; the level changes only on the tick after
    // it.
    EXPECT_EQ(bereitTexte().size(), 5u);
    schritt(tick());
    EXPECT_EQ(spiel.spieler().Stufe, 2);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 244);
}

TEST(StufenTest, LevelEightIsTheLast)
{
    // The level is capped with min: 8 + 1 is held at 8.
    EXPECT_EQ(naechsteStufe(1), 2);
    EXPECT_EQ(naechsteStufe(7), 8);
    EXPECT_EQ(naechsteStufe(8), 8);
}

TEST_F(AblaufTest, FrightenedGhostFlashesInItsLast200Ticks)
{
    pilleOben();
    // Level 1's 900 ticks, counted down once within the pill tick itself.
    ASSERT_EQ(spiel.geist(2).Angst, 900 - 1);
    std::vector<int> bilder;
    // 920 ticks run past the 899 left, so the end of fright is seen.
    for (int t = 0; t < 920; ++t) {
        // The pill's tick first, then the figure waits in the corner (1, 1).
        const Ergebnis e = t == 0 ? angstTick : tick();
        ASSERT_FALSE(e.bereitStarten) << "caught";
        const std::optional<Zeichenbefehl> g = befehl(e, Art::Figur, 2);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->maskeX, kGeistMaskeX);
        bilder.push_back(g->bildX);
    }
    auto angst = [&](int von, int bis) {
        return std::count(bilder.begin() + von, bilder.begin() + bis, kAngstBildX);
    };
    // All of the first 700 ticks show the frightened picture. Ticks 700..898 alternate it with
    // another picture, about half of them frightened. From tick 899 on it is gone.
    EXPECT_EQ(angst(0, 700), 700);
    EXPECT_GT(angst(700, 899), 80);
    EXPECT_LT(angst(700, 899), 120);
    EXPECT_EQ(angst(899, 920), 0);
}

TEST_F(AblaufTest, EyesAreDrawnWithTheirOwnMask)
{
    pilleOben();
    // geistFressen returns the index of a ghost eaten, or 0 or less when none was.
    const int i = geistFressen();
    ASSERT_GT(i, 0);
    const std::optional<Zeichenbefehl> g = befehl(tick(Lotse::steuern(spiel)), Art::Figur, i);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->bildX, kAugenBildX);
    EXPECT_EQ(g->maskeX, kAugenMaskeX);
}

} // namespace
} // namespace knusperjagd::test
