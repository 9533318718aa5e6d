#include "SpielFixture.h"

namespace knusperjagd::test {
namespace {

using SpielerwechselTest = SpielFixture;

TEST_F(SpielerwechselTest, TwoPlayersTakeTurnsWithTheirOwnMazes)
{
    starten(2);
    EXPECT_EQ(spiel.aktiverSpieler(), 0);
    ticks(120); // player 1 eats the dots (23, 15) to (23, 21)
    ASSERT_EQ(spiel.feld().feld(23, 15).Inhalt, kLeer);
    const std::int32_t punkte = spiel.spieler().Punktzahl;
    const int uebrig = spiel.spieler().PunkteUebrig;
    ASSERT_GT(punkte, 0);
    schritt(bisGefangen());
    EXPECT_EQ(spiel.aktiverSpieler(), 1); // the turn changed in the tick of the catch
    EXPECT_EQ(spiel.spieler().Leben, 3);
    EXPECT_EQ(spiel.spieler().Punktzahl, 0);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, 244);
    EXPECT_EQ(spiel.feld().feld(23, 15).Inhalt, kPunkt);
    EXPECT_EQ(spiel.spielerSpeicher(0).Leben, 2);
    EXPECT_EQ(bereitTexte().size(), 8u); // player 2's game begins

    schritt(bisGefangen({.links = true})); // player 2 eats to the left, away from player 1's dots
    EXPECT_EQ(spiel.aktiverSpieler(), 0);
    EXPECT_EQ(spiel.spieler().Punktzahl, punkte);
    EXPECT_EQ(spiel.spieler().PunkteUebrig, uebrig);
    EXPECT_EQ(spiel.feld().feld(23, 15).Inhalt, kLeer);
    EXPECT_EQ(spiel.feld().feld(23, 15).InhaltAnderer, kPunkt);
    EXPECT_EQ(bereitTexte().size(), 5u);
}

TEST_F(SpielerwechselTest, PlayerWithoutLivesIsSkippedAndTheGameEndsWhenBothAreOut)
{
    starten(2);
    // Each catch hands the turn over while the other player has lives.
    struct Fang {
        int aktiv, leben; // after the catch: whose turn, with how many lives
    };
    for (const Fang f : {Fang{1, 3}, Fang{0, 2}, Fang{1, 2}, Fang{0, 1}}) {
        EXPECT_FALSE(bisGefangen().spielEnde);
        EXPECT_EQ(spiel.aktiverSpieler(), f.aktiv);
        EXPECT_EQ(spiel.spieler().Leben, f.leben);
        bereitBisEnde();
    }
    EXPECT_FALSE(bisGefangen().spielEnde); // player 1 is out: player 2 plays on
    EXPECT_EQ(spiel.aktiverSpieler(), 1);
    EXPECT_EQ(spiel.spielerSpeicher(0).Leben, 0);
    EXPECT_EQ(spiel.spieler().Leben, 1);
    bereitBisEnde();
    ticks(120); // player 2 scores
    const std::int32_t punkte = spiel.spieler().Punktzahl;
    ASSERT_GT(punkte, 0);
    const Ergebnis& e = bisGefangen();
    EXPECT_TRUE(e.spielEnde);
    EXPECT_FALSE(e.bereitStarten);
    EXPECT_FALSE(spiel.spielAktiv());
    EXPECT_EQ(zaehle(e, Zeichenbefehl::Art::StatusLeer), 1);
    EXPECT_EQ(spiel.spieler().Punktzahl, punkte);
}

TEST_F(SpielerwechselTest, PlayerWithAnExtraLifePlaysOnAloneWithBothLives)
{
    starten(2);
    // Player 1 stands until caught; player 2 waits by the pills for the ghosts and eats them.
    int extra = 0;
    std::int32_t stand = 0;
    auto fangen = [&] {
        return spielenBis(
            [&](const Ergebnis& e) {
                if (hat(e, Ton::ExtraLeben)) {
                    ++extra; // in the tick the score reaches 10000
                    EXPECT_LT(stand, 10000);
                    EXPECT_GE(spiel.spieler().Punktzahl, 10000);
                }
                stand = spiel.spieler().Punktzahl;
                return hat(e, Ton::Tot);
            },
            [this] { return spiel.aktiverSpieler() == 0 ? Tasten{} : Lotse::pillenJagd(spiel, 3); },
            50000, true);
    };
    struct Fang {
        int aktiv, leben, extra; // after the catch: whose turn, its lives, extra lives so far
    };
    // Player 2 passes 10000 in its second turn; player 1's third catch leaves it 2 lives.
    for (const Fang f : {Fang{1, 3, 0}, Fang{0, 2, 0}, Fang{1, 2, 0}, Fang{0, 1, 1}, Fang{1, 2, 1},
                         Fang{1, 1, 1}}) {
        EXPECT_FALSE(fangen().spielEnde);
        EXPECT_EQ(spiel.aktiverSpieler(), f.aktiv);
        EXPECT_EQ(spiel.spieler().Leben, f.leben);
        EXPECT_EQ(extra, f.extra);
        bereitBisEnde();
    }
    EXPECT_EQ(spiel.spielerSpeicher(0).Leben, 0);
    const Ergebnis& e = fangen();
    EXPECT_TRUE(e.spielEnde);
    EXPECT_FALSE(e.bereitStarten);
    EXPECT_FALSE(spiel.spielAktiv());
    EXPECT_EQ(zaehle(e, Zeichenbefehl::Art::StatusLeer), 1);
    EXPECT_GE(spiel.spieler().Punktzahl, 10000);
    EXPECT_EQ(spiel.aktiverSpieler(), 1);
}

TEST_F(SpielerwechselTest, FruitShownWhenATurnEndedIsOffTheBoardOnReturn)
{
    starten(2);
    schritt(essenBis([this](const Ergebnis& e) {
        return spiel.aktiverSpieler() == 0 && befehl(e, Zeichenbefehl::Art::Figur, 5).has_value();
    }));
    ASSERT_TRUE(spiel.spieler().FruchtDa);
    schritt(bisGefangen());
    ASSERT_EQ(spiel.aktiverSpieler(), 1);
    bereitBisEnde();
    schritt(bisGefangen());
    bereitBisEnde();
    EXPECT_EQ(spiel.aktiverSpieler(), 0);
    EXPECT_FALSE(spiel.spieler().FruchtDa); // so it cannot be eaten where it was
    EXPECT_TRUE(spiel.spieler().FruchtWeg);

    // Over the fruit's place before tick 5000, by (20, 18) and up column 18.
    int n = 0;
    schritt(essenBis([&](const Ergebnis&) { return ++n == 30; }));
    const int leben = spiel.spieler().Leben;
    fahreZu(20, 18);
    const std::int32_t vorher = spiel.spieler().Punktzahl;
    schritt(spielenBis([this](const Ergebnis&) { return amZiel(17, 14); },
                       [this] { return Lotse::direkt(spiel, 17, 14); }, 200));
    ASSERT_TRUE(amZiel(17, 14));
    ASSERT_EQ(spiel.spieler().Leben, leben);
    ASSERT_LT(spiel.spieler().Takte, 5000);
    EXPECT_EQ(spiel.spieler().Punktzahl, vorher); // no dots on the way, and no fruit
}

} // namespace
} // namespace knusperjagd::test
