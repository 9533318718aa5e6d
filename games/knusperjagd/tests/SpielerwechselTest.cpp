#include "SpielFixture.h"

namespace knusperjagd {
namespace {

using SpielerwechselTest = SpielFixture;

TEST_F(SpielerwechselTest, TwoPlayersTakeTurnsWithTheirOwnMazes)
{
    starten(2);
    EXPECT_EQ(spiel.aktiverSpieler(), 0);
    spiel.tick({});
    stellen([](Stellung& s) {
        s.labyrinth.feld(1, 1).Inhalt = kLeer;
        --s.Spieler.PunkteUebrig;
        s.Spieler.Punktzahl = 777;
    });
    fangen();
    const Ergebnis& e = spiel.tick({});
    EXPECT_TRUE(e.turnWechsel);
    EXPECT_EQ(spiel.aktiverSpieler(), 1);
    EXPECT_EQ(spiel.spieler().Leben, 3);
    EXPECT_EQ(spiel.spieler().Punktzahl, 0);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 244);
    EXPECT_EQ(spiel.feld().feld(1, 1).Inhalt, kPunkt);
    EXPECT_EQ(spiel.spielerSpeicher(0).Leben, 2);
    EXPECT_EQ(bereitTexte().size(), 8u); // player 2's game begins

    spiel.tick({});
    fangen();
    spiel.tick({});
    EXPECT_EQ(spiel.aktiverSpieler(), 0);
    EXPECT_EQ(spiel.spieler().Punktzahl, 777);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 243);
    EXPECT_EQ(spiel.feld().feld(1, 1).Inhalt, kLeer);
    EXPECT_EQ(spiel.feld().feld(1, 1).InhaltAnderer, kPunkt);
    EXPECT_EQ(bereitTexte().size(), 5u);
}

TEST_F(SpielerwechselTest, PlayerWithoutLivesIsSkippedAndTheGameEndsWhenBothAreOut)
{
    starten(2);
    spielerStellen([](SpielerZustand& s) { s.Leben = 1; });
    spiel.tick({});
    fangen();
    spiel.tick({}); // player 1 is out: player 2 begins
    EXPECT_EQ(spiel.aktiverSpieler(), 1);
    bereitBisEnde();
    for (const int leben : {2, 1}) {
        spiel.tick({});
        fangen();
        EXPECT_FALSE(spiel.tick({}).spielEnde);
        EXPECT_EQ(spiel.aktiverSpieler(), 1);
        EXPECT_EQ(spiel.spieler().Leben, leben);
        bereitBisEnde();
    }
    spielerStellen([](SpielerZustand& s) { s.Punktzahl = 4321; });
    spiel.tick({});
    fangen();
    const Ergebnis& e = spiel.tick({});
    EXPECT_TRUE(e.spielEnde);
    EXPECT_FALSE(e.intro);
    EXPECT_FALSE(spiel.spielAktiv());
    EXPECT_EQ(zaehle(e, Zeichenbefehl::Art::StatusLeer), 1);
    EXPECT_EQ(spiel.spieler().Punktzahl, 4321);
}

TEST_F(SpielerwechselTest, FruitShownWhenATurnEndedIsOffTheBoardOnReturn)
{
    starten(2);
    geisterWeg();
    spielerStellen([](SpielerZustand& s) { s.Takte = 3999; });
    spiel.tick({});
    ASSERT_TRUE(spiel.spieler().FruchtDa);
    fangen();
    spiel.tick({});
    bereitBisEnde();
    spiel.tick({});
    fangen();
    spiel.tick({});
    EXPECT_EQ(spiel.aktiverSpieler(), 0);
    EXPECT_FALSE(spiel.spieler().FruchtDa);
    spielerStellen([](SpielerZustand& s) {
        s.X = 232;
        s.Y = 280;
    });
    const std::int32_t vorher = spiel.spieler().Punktzahl;
    spiel.KollisionenPruefen();
    EXPECT_EQ(spiel.spieler().Punktzahl, vorher);
}

} // namespace
} // namespace knusperjagd
