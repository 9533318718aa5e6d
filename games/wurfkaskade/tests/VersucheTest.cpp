/*
 * Checks how attempts follow one another within a game and how a game ends and starts again. A
 * take adds the running score to the total and opens the next attempt with blank, free dice and no
 * throws. After the last take, the game waits for ExternesEnde before it offers a new game.
 * NeuesSpiel may come at any moment and resets the counters, held dice, texts and any spin.
 */
#include "wurfkaskade/tests/SpielFixture.h"

#include "wurfkaskade/rules/Texte.h"

using namespace wurfkaskade;
using namespace wurfkaskade::test;

namespace {

using VersucheTest = SpielFixture;

// Scores 100: the gap at 5 spoils the street, leaving only the single 1.
const std::vector<int> hundert{1, 2, 3, 4, 6};
// Scores 0: there is no triple, and no 1 or 5.
const std::vector<int> nothing{2, 2, 3, 4, 6};

// Holding die 0 first does not change the take. The 1000 + 50 = 1050 goes to the total, and the
// next throw of hundert adds 100 to make 1150.
TEST_F(VersucheTest, TakingThePointsStartsTheNextAttempt)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    werfen({1, 1, 1, 5, 2});
    EXPECT_TRUE(spiel.Halten(0).angenommen);
    const Ergebnis ergebnis = spiel.Uebernehmen();
    EXPECT_TRUE(ergebnis.angenommen);
    EXPECT_EQ(ergebnis.sounds, Klaenge{UebernehmenKlang});
    EXPECT_FALSE(ergebnis.spielEnde);
    EXPECT_EQ(spiel.Punktestand(), 1050);
    EXPECT_EQ(spiel.Zwischenstand(), 1050) << "kept until the next throw";
    EXPECT_EQ(spiel.Versuch(), 2);
    EXPECT_EQ(spiel.Wurfzaehler(), 0);
    EXPECT_TRUE(spiel.wuerfelnMoeglich());
    EXPECT_FALSE(spiel.uebernehmenMoeglich());
    EXPECT_FALSE(spiel.uebernehmenPfeil());
    EXPECT_FALSE(spiel.auswahlPfeil());
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeWuerfelnNaechsterVersuch);
    EXPECT_TRUE(spiel.lblWurf().empty());
    EXPECT_TRUE(spiel.lblAuswahl().empty());
    for (int wuerfel = 0; wuerfel < WuerfelAnzahl; ++wuerfel) {
        EXPECT_FALSE(spiel.gehalten(wuerfel));
        EXPECT_EQ(spiel.augenBild(wuerfel), 0);
    }
    EXPECT_FALSE(spiel.Uebernehmen().angenommen) << "no second take without a throw";

    werfen(hundert);
    EXPECT_EQ(spiel.Zwischenstand(), 100);
    EXPECT_TRUE(spiel.Uebernehmen().angenommen);
    EXPECT_EQ(spiel.Punktestand(), 1150);
}

// A take of 0 points still uses up the attempt.
TEST_F(VersucheTest, TakingNoPointsUsesUpTheAttempt)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    werfen(nothing);
    const Ergebnis ergebnis = spiel.Uebernehmen();
    EXPECT_TRUE(ergebnis.angenommen);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.Versuch(), 2);
}

// Nineteen takes of 100 bring the game to attempt 20, which is announced by the last-attempt note.
// The twentieth take ends the game at 20 × 100 = 2000, with Versuch counting on to 21.
TEST_F(VersucheTest, TheTwentiethTakeEndsTheGame)
{
    EXPECT_TRUE(spiel.NeuesSpielKlicken().angenommen);
    for (int nr = 1; nr < VersucheJeSpiel; ++nr) {
        werfen(hundert);
        EXPECT_FALSE(spiel.Uebernehmen().spielEnde) << "attempt " << nr;
    }
    EXPECT_EQ(spiel.Versuch(), 20);
    EXPECT_EQ(spiel.lblAuswahl(), texte::LetzterVersuch);
    werfen(hundert);
    EXPECT_EQ(spiel.lblAuswahl(), texte::WaehleWuerfelZumHalten) << "the throw replaces the note";

    const Ergebnis ende = spiel.Uebernehmen();
    EXPECT_TRUE(ende.spielEnde);
    EXPECT_EQ(ende.sounds, Klaenge{UebernehmenKlang});
    EXPECT_EQ(spiel.Versuch(), 21);
    EXPECT_EQ(spiel.Punktestand(), 2000);
    EXPECT_TRUE(spiel.spielVorbei());
    EXPECT_FALSE(spiel.spielLaeuft());
    EXPECT_FALSE(spiel.wuerfelnMoeglich());
    EXPECT_FALSE(spiel.uebernehmenMoeglich());
    EXPECT_FALSE(spiel.wuerfelnPfeil());
    EXPECT_FALSE(spiel.Wuerfeln().angenommen);
    EXPECT_TRUE(spiel.lblAuswahl().empty());
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeWuerfelnNaechsterVersuch);
    EXPECT_TRUE(spiel.wurfKnopfGezeigt()) << "until the best-mark check is over";
    EXPECT_FALSE(spiel.startKnopfGezeigt());

    // ExternesEnde completes the end only once. It swaps the throw button for the start button and
    // turns on the new round, while keeping the total and the dice shown.
    EXPECT_TRUE(spiel.ExternesEnde().angenommen);
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeNeuesSpielNachSpiel);
    EXPECT_FALSE(spiel.wurfKnopfGezeigt());
    EXPECT_TRUE(spiel.startKnopfGezeigt());
    EXPECT_TRUE(spiel.neueSpielrundeAn());
    EXPECT_EQ(spiel.Punktestand(), 2000) << "the total stays until the next game";
    EXPECT_TRUE(spiel.wuerfelGezeigt());
    EXPECT_FALSE(spiel.ExternesEnde().angenommen) << "one check, one end";
}

// After a finished game, NeuesSpiel resets the attempt, the total and the running score.
TEST_F(VersucheTest, ANewGameAfterTheEndStartsAfresh)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    for (int nr = 1; nr <= VersucheJeSpiel; ++nr) {
        versuchSpielen(hundert);
    }
    EXPECT_TRUE(spiel.ExternesEnde().angenommen);
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_EQ(spiel.Versuch(), 1);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.Zwischenstand(), 0);
    EXPECT_TRUE(spiel.wuerfelnMoeglich());
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeWuerfeln);
}

// While a game runs, ExternesEnde is refused and leaves the texts and buttons as they are.
TEST_F(VersucheTest, ExternesEndeDuringAGameChangesNothing)
{
    EXPECT_TRUE(spiel.NeuesSpielKlicken().angenommen);
    werfen(hundert);
    EXPECT_FALSE(spiel.ExternesEnde().angenommen);
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeWuerfelnOderUebernehmen);
    EXPECT_FALSE(spiel.startKnopfGezeigt());
    EXPECT_FALSE(spiel.neueSpielrundeAn());
}

// A game started after some throws of an attempt gets its full three throws, never a fourth.
TEST_F(VersucheTest, NewGameResetsTheThrowCounter)
{
    // Runs rounds with one, two and three throws before the restart. Each time the new game allows
    // three throws again and refuses a fourth.
    for (int geworfen = 1; geworfen <= WuerfeJeVersuch; ++geworfen) {
        EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
        for (int n = 0; n < geworfen; ++n) {
            werfen(nothing);
        }
        EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
        EXPECT_EQ(spiel.Wurfzaehler(), 0);
        EXPECT_FALSE(spiel.uebernehmenMoeglich());
        werfen(nothing);
        EXPECT_EQ(spiel.lblWurf(), texte::NochZweiWuerfe);
        werfen(nothing);
        werfen(nothing);
        EXPECT_EQ(spiel.Wurfzaehler(), 3);
        EXPECT_FALSE(spiel.Wuerfeln().angenommen) << geworfen << " throws before the new game";
    }
}

// A new game frees the held dice, so the next throw needs five values.
TEST_F(VersucheTest, NewGameReleasesHeldDiceAndClearsTheAttemptsTexts)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    werfen({1, 1, 2, 3, 4});
    EXPECT_TRUE(spiel.Halten(0).angenommen);
    EXPECT_TRUE(spiel.Halten(1).angenommen);
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_FALSE(spiel.gehalten(0));
    EXPECT_FALSE(spiel.gehalten(1));
    EXPECT_TRUE(spiel.lblWurf().empty());
    EXPECT_TRUE(spiel.lblAuswahl().empty());
    EXPECT_FALSE(spiel.auswahlPfeil());
    EXPECT_EQ(spiel.augenBild(0), 0);
    werfen({3, 3, 4, 4, 6});
    EXPECT_EQ(werte(), (std::vector<int>{3, 3, 4, 4, 6})) << "all five dice are thrown";
}

// A new game during a spin reports that the spin must stop. A timer tick and a stop that arrive
// afterwards are refused and draw nothing.
TEST_F(VersucheTest, NewGameStopsTheSpinAndItsLateStopDoesNothing)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    werfen(hundert);
    EXPECT_TRUE(spiel.Uebernehmen().angenommen);
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    spiel.WuerfelDrehen();

    const Ergebnis ergebnis = spiel.NeuesSpiel();
    EXPECT_TRUE(ergebnis.drehenStoppen);
    EXPECT_FALSE(spiel.dreht());
    EXPECT_FALSE(spiel.wuerfelDreht(0));
    EXPECT_TRUE(spiel.wuerfelnMoeglich());

    // Five values are queued in advance, and the late stop must leave all of them.
    zufall.push({1, 1, 1, 1, 1});
    const int drehbild = spiel.Drehbild();
    spiel.WuerfelDrehen();
    EXPECT_FALSE(spiel.WurfStoppen().angenommen);
    EXPECT_EQ(zufall.remaining(), 5u) << "the late stop draws nothing";
    EXPECT_EQ(spiel.Drehbild(), drehbild);
    EXPECT_EQ(spiel.Wurfzaehler(), 0);
    EXPECT_EQ(spiel.Zwischenstand(), 0);
    EXPECT_EQ(spiel.augenBild(0), 0);
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeWuerfeln);

    // The next real throw uses the five queued ones: five of a kind, worth 2000.
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    EXPECT_EQ(spiel.Zwischenstand(), 2000);
}

// Without a running spin, the new game does not ask to stop one.
TEST_F(VersucheTest, NewGameWhileNothingSpinsReportsNoSpinStop)
{
    EXPECT_FALSE(spiel.NeuesSpiel().drehenStoppen);
}

} // namespace
