#include "SpielFixture.h"

#include <optional>
#include <vector>

namespace knusperjagd {
namespace {

using Art = Zeichenbefehl::Art;

class AblaufTest : public SpielFixture {
protected:
    static std::optional<Zeichenbefehl> befehl(const Ergebnis& e, Art art, int k = -1)
    {
        for (const Zeichenbefehl& b : e.zeichnen) {
            if (b.art == art && (k < 0 || b.k == k)) {
                return b;
            }
        }
        return std::nullopt;
    }

    // Every cell empty but (zeile, spalte).
    void nurEinPunkt(int zeile, int spalte)
    {
        stellen([=](Stellung& s) {
            for (int r = 0; r < kZeilen; ++r) {
                for (int c = 0; c < kSpalten; ++c) {
                    FeldDaten& f = s.labyrinth.feld(r, c);
                    f.Inhalt = f.Inhalt == kWand ? kWand : kLeer;
                }
            }
            s.labyrinth.feld(zeile, spalte).Inhalt = kPunkt;
            s.Spieler.PunkteUebrig = 1;
        });
    }
};

TEST_F(AblaufTest, NewGameBlinksFourTimesThenRuns)
{
    const Ergebnis& e = spiel.neuesSpiel(1);
    EXPECT_TRUE(e.intro);
    EXPECT_TRUE(hat(e, Ton::Startmusik));
    EXPECT_EQ(zaehle(e, Art::Labyrinth), 1);
    EXPECT_EQ(zaehle(e, Art::Figur), 5);
    ASSERT_TRUE(befehl(e, Art::Status).has_value());
    EXPECT_EQ(befehl(e, Art::Status)->leben, 3);
    EXPECT_TRUE(spiel.spielAktiv());
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 244);
    EXPECT_EQ(bereitTexte(),
              (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_FALSE(spiel.bereitPhase());
    EXPECT_TRUE(spiel.neuesSpiel(1).zeichnen.empty()); // refused while the game runs
}

TEST_F(AblaufTest, CaughtLosesALifeAndBlinksThreeTimes)
{
    starten();
    spiel.tick({});
    fangen();
    const Ergebnis& e = spiel.tick({});
    EXPECT_TRUE(hat(e, Ton::Tot));
    EXPECT_TRUE(e.intro);
    EXPECT_EQ(spiel.spieler().Leben, 2);
    EXPECT_EQ(spiel.spieler().X, 224);
    EXPECT_EQ(spiel.geist(1).Y, 184);
    EXPECT_EQ(befehl(e, Art::Status)->leben, 2);
    EXPECT_EQ(zaehle(e, Art::Figur), 5);
    EXPECT_EQ(bereitTexte(), (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(AblaufTest, DotEatenInTheCaughtTickIsErased)
{
    starten();
    spiel.tick({});
    figurAuf(29, 2, kRechts);
    fangen();
    const Ergebnis& e = spiel.tick({});
    EXPECT_EQ(spiel.feld().feld(29, 3).Inhalt, kLeer);
    const std::optional<Zeichenbefehl> zelle = befehl(e, Art::Zelle);
    ASSERT_TRUE(zelle.has_value());
    EXPECT_EQ(zelle->x, 3 * 16);
    EXPECT_EQ(zelle->y, 29 * 16);
    EXPECT_EQ(spiel.spieler().Leben, 2);
}

TEST_F(AblaufTest, GhostPointsDoubleAfterOnePillAndRestartWithTheNext)
{
    starten();
    geisterWeg();
    figurAuf(5, 6, kRechts);
    std::vector<std::int32_t> gewinne;
    for (int i = 1; i <= 4; ++i) {
        geistAuf(i, 5, 6, kLinks, [](GeistDaten& g) {
            g.Angst = 300;
            g.Tempo = 1;
            g.X += 5; // odd: the eyes are put on even pixels
        });
        const std::int32_t vorher = spiel.spieler().Punktzahl;
        spiel.KollisionenPruefen();
        gewinne.push_back(spiel.spieler().Punktzahl - vorher);
        const GeistDaten g = spiel.geist(i);
        EXPECT_TRUE(g.Augen);
        EXPECT_EQ(g.Tempo, 2);
        EXPECT_EQ(g.X % 2, 0);
        EXPECT_EQ(spiel.figur(i).BildX, kAugenBildX);
    }
    EXPECT_EQ(gewinne, (std::vector<std::int32_t>{200, 400, 800, 1600}));
    EXPECT_EQ(spiel.spieler().Leben, 3); // eyes catch nobody
    figurAuf(22, 1, kUnten);
    spiel.SpielerBewegen({}); // the next pill
    geistAuf(1, 22, 1, kLinks, [](GeistDaten& g) { g.Angst = 300; });
    const std::int32_t vorher = spiel.spieler().Punktzahl;
    spiel.KollisionenPruefen();
    EXPECT_EQ(spiel.spieler().Punktzahl - vorher, 200);
}

TEST_F(AblaufTest, ExtraLivesAtTenFiftyAndHundredThousand)
{
    starten();
    struct Fall {
        std::int32_t vorher, punkte;
        int extra;
    };
    const Fall faelle[] = {
        {8500, 1600, 1}, {9990, 10, 1},     {10000, 1600, 0}, {49000, 1000, 1},
        {99990, 10, 1},  {100000, 4000, 0}, {9000, 45000, 2},
    };
    for (const Fall& f : faelle) {
        spielerStellen([&](SpielerZustand& s) {
            s.Punktzahl = f.vorher;
            s.Leben = 3;
        });
        spiel.PunkteAddieren(f.punkte);
        EXPECT_EQ(spiel.spieler().Leben, 3 + f.extra) << f.vorher << " + " << f.punkte;
    }
}

TEST_F(AblaufTest, HighScoreFollowsTheScore)
{
    spiel.laden(10000);
    starten();
    spielerStellen([](SpielerZustand& s) { s.Punktzahl = 9990; });
    spiel.PunkteAddieren(10);
    EXPECT_EQ(spiel.rekord(), 10000);
    spiel.PunkteAddieren(10);
    EXPECT_EQ(spiel.rekord(), 10010);
}

TEST_F(AblaufTest, FruitShownAtTick4000EatenOnItsLineAndGoneAt5000)
{
    starten();
    geisterWeg();
    spielerStellen([](SpielerZustand& s) {
        s.Stufe = 3;
        s.Takte = 3999;
    });
    const Ergebnis& e = spiel.tick({});
    const std::optional<Zeichenbefehl> frucht = befehl(e, Art::Figur, 5);
    ASSERT_TRUE(frucht.has_value());
    EXPECT_EQ(frucht->x, 216);
    EXPECT_EQ(frucht->y, 264);
    EXPECT_EQ(frucht->bildX, 64);
    EXPECT_EQ(frucht->bildY, 256);
    EXPECT_EQ(frucht->maskeX, 64 + 128);
    EXPECT_TRUE(spiel.spieler().FruchtDa);

    struct Fall {
        int x, y;
        bool gegessen;
    };
    for (const Fall f : {Fall{216, 280, false}, Fall{248, 280, false}, Fall{232, 279, false},
                         Fall{217, 280, true}, Fall{247, 280, true}}) {
        spielerStellen([&](SpielerZustand& s) {
            s.FruchtDa = true;
            s.X = f.x;
            s.Y = f.y;
        });
        const std::int32_t vorher = spiel.spieler().Punktzahl;
        spiel.KollisionenPruefen();
        EXPECT_EQ(spiel.spieler().Punktzahl - vorher, f.gegessen ? 1500 : 0) << f.x << "," << f.y;
        EXPECT_EQ(spiel.spieler().FruchtDa, !f.gegessen);
    }
    figurAuf(23, 13, kRechts);
    const Ergebnis& weg = spiel.tick({}); // eaten: taken off the board
    EXPECT_TRUE(befehl(weg, Art::Zurueck, 5).has_value());
    EXPECT_TRUE(spiel.spieler().FruchtWeg);
    EXPECT_FALSE(befehl(spiel.tick({}), Art::Zurueck, 5).has_value());

    spielerStellen([](SpielerZustand& s) {
        s.FruchtDa = true;
        s.FruchtWeg = false;
        s.Takte = 5000;
    });
    EXPECT_TRUE(befehl(spiel.tick({}), Art::Zurueck, 5).has_value());
    EXPECT_TRUE(spiel.spieler().FruchtWeg);
}

TEST_F(AblaufTest, NoUnseenFruitAfterANewGameOrLevel)
{
    starten();
    spielerStellen([](SpielerZustand& s) {
        s.FruchtDa = true;
        s.FruchtWeg = false;
        s.Leben = 1;
    });
    fangen();
    EXPECT_TRUE(spiel.tick({}).spielEnde);
    spiel.neuesSpiel(1);
    EXPECT_FALSE(spiel.spieler().FruchtDa);
    bereitBisEnde();
    spielerStellen([](SpielerZustand& s) { s.FruchtDa = true; });
    geisterWeg();
    nurEinPunkt(29, 3);
    figurAuf(29, 2, kRechts);
    spiel.tick({});
    EXPECT_EQ(spiel.spieler().Stufe, 2);
    EXPECT_FALSE(spiel.spieler().FruchtDa);
    spielerStellen([](SpielerZustand& s) {
        s.X = 232;
        s.Y = 280;
    });
    const std::int32_t vorher = spiel.spieler().Punktzahl;
    spiel.KollisionenPruefen();
    EXPECT_EQ(spiel.spieler().Punktzahl, vorher);
}

TEST_F(AblaufTest, LastDotClearsTheLevelInTheSameTick)
{
    starten();
    geisterWeg();
    nurEinPunkt(29, 3);
    figurAuf(29, 2, kRechts);
    const std::int32_t vorher = spiel.spieler().Punktzahl;
    const Ergebnis& e = spiel.tick({});
    EXPECT_EQ(spiel.spieler().Stufe, 2);
    EXPECT_EQ(spiel.spieler().Punktzahl, vorher + 1010);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 244);
    EXPECT_EQ(spiel.spieler().Takte, 0);
    EXPECT_EQ(spiel.spieler().Leben, 3);
    EXPECT_TRUE(e.intro);
    EXPECT_TRUE(hat(e, Ton::Startmusik));
    EXPECT_EQ(befehl(e, Art::Status)->stufe, 2);
    EXPECT_EQ(bereitTexte().size(), 8u);
}

TEST_F(AblaufTest, LevelEightIsTheLast)
{
    starten();
    geisterWeg();
    spielerStellen([](SpielerZustand& s) { s.Stufe = 8; });
    nurEinPunkt(29, 3);
    figurAuf(29, 2, kRechts);
    spiel.tick({});
    EXPECT_EQ(spiel.spieler().Stufe, 8);
}

TEST_F(AblaufTest, CaughtWithTheLastDotLosesALifeFirst)
{
    starten();
    geisterWeg();
    nurEinPunkt(29, 3);
    figurAuf(29, 2, kRechts);
    fangen();
    const Ergebnis& e = spiel.tick({});
    EXPECT_EQ(spiel.spieler().Leben, 2);
    EXPECT_EQ(spiel.spieler().Stufe, 1);
    EXPECT_TRUE(befehl(e, Art::Zelle).has_value());
    EXPECT_EQ(bereitTexte().size(), 5u);
    spiel.tick({});
    EXPECT_EQ(spiel.spieler().Stufe, 2);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 244);
}

TEST_F(AblaufTest, FrightenedGhostFlashesInItsLast200Ticks)
{
    starten();
    geisterWeg();
    stellen([](Stellung& s) { s.Geist[2].Angst = 900; });
    std::vector<int> bilder;
    for (int t = 0; t < 920; ++t) {
        const std::optional<Zeichenbefehl> g = befehl(spiel.tick({}), Art::Figur, 2);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->maskeX, kGeistMaskeX);
        bilder.push_back(g->bildX);
    }
    auto angst = [&](int von, int bis) {
        return std::count(bilder.begin() + von, bilder.begin() + bis, kAngstBildX);
    };
    EXPECT_EQ(angst(0, 700), 700);
    EXPECT_GT(angst(700, 899), 80);
    EXPECT_LT(angst(700, 899), 120);
    EXPECT_EQ(angst(899, 920), 0);
}

TEST_F(AblaufTest, EyesAreDrawnWithTheirOwnMask)
{
    starten();
    geisterWeg();
    stellen([](Stellung& s) { s.Geist[3].Augen = true; });
    spiel.tick({});
    const std::optional<Zeichenbefehl> g = befehl(spiel.tick({}), Art::Figur, 3);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->bildX, kAugenBildX);
    EXPECT_EQ(g->maskeX, kAugenMaskeX);
}

} // namespace
} // namespace knusperjagd
