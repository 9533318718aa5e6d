// The ready phase with its pause, the timers the rules name, and the labels' texts.
#include "SpielFixture.h"

#include <string>

namespace knusperjagd::test {
namespace {

using BereitTest = SpielFixture;

// Steps the ready phase of the rules directly, with no window, checking when the P key pauses it
// and which texts each step shows.
TEST_F(BereitTest, ReadyPhaseBlinksThePlayersNumberAndPausesOnlyWhileItBlinks)
{
    const Ergebnis neu = spiel.neuesSpiel(2);
    EXPECT_TRUE(neu.bereitStarten);
    EXPECT_TRUE(spiel.bereitLaeuft());
    EXPECT_FALSE(spiel.schleifeLaeuft());
    // Before the first ready step P neither stops nor starts anything.
    const Ergebnis frueh = spiel.pauseTaste(); // before the first step: no pause yet
    EXPECT_FALSE(frueh.bereitStoppen || frueh.bereitStarten);
    EXPECT_EQ(spiel.info(), "Zwei Spieler Modus ist aktiv.");

    // The first step shows the ready text and the player's number but does not yet start the loop.
    EXPECT_FALSE(spiel.BereitTakt().schleifeStarten);
    EXPECT_EQ(spiel.bereitText(), "Mach Dich bereit!");
    EXPECT_EQ(spiel.spielerText(), "Spieler 1");
    // P during the blinking stops the ready timer and puts the pause text on the info line.
    EXPECT_TRUE(spiel.pauseTaste().bereitStoppen);
    EXPECT_EQ(spiel.info(),
              "Spielpause ist aktiv.\r\nDrücke die Taste »P« um die Pause aufzuheben.");
    EXPECT_FALSE(spiel.bereitLaeuft());
    // Paused, neither a ready step nor a tick of the loop moves anything.
    schritt(spiel.BereitTakt());
    EXPECT_EQ(spiel.bereitSchritt(), 1);
    EXPECT_EQ(spiel.bereitText(), "Mach Dich bereit!");
    const SpielerZustand vorher = spiel.spieler();
    EXPECT_TRUE(spiel.tick({.links = true}).zeichnen.empty());
    EXPECT_EQ(spiel.spieler().X, vorher.X);
    EXPECT_EQ(spiel.spieler().Takte, vorher.Takte);

    // P again restarts the ready timer and clears the info line.
    EXPECT_TRUE(spiel.pauseTaste().bereitStarten);
    EXPECT_EQ(spiel.info(), "");
    // The seven steps left after the first alternate off and on, ending off.
    EXPECT_EQ(bereitTexte(), (std::vector<bool>{false, true, false, true, false, true, false}));
    EXPECT_TRUE(spiel.bereitText().empty());
    EXPECT_TRUE(spiel.spielerText().empty());
    EXPECT_TRUE(spiel.schleifeLaeuft());
    const Ergebnis spaet = spiel.pauseTaste(); // the loop runs: P does nothing
    EXPECT_FALSE(spaet.bereitStoppen || spaet.bereitStarten);
    EXPECT_EQ(spiel.info(), "");
}

TEST_F(BereitTest, SecondPlayersTurnBlinksTheirNumber)
{
    starten(2);
    // After player 1 is caught, the turn passes to player index 1, labelled "Spieler 2".
    schritt(bisGefangen());
    ASSERT_EQ(spiel.aktiverSpieler(), 1);
    std::vector<std::string> nummern;
    Ergebnis e;
    do {
        e = spiel.BereitTakt();
        nummern.push_back(spiel.spielerText());
    } while (!e.schleifeStarten && nummern.size() < 20);
    // Four blinks of the number, then an empty step on which the loop starts.
    EXPECT_EQ(nummern, (std::vector<std::string>{"Spieler 2", "", "Spieler 2", "", "Spieler 2", "",
                                                 "Spieler 2", "", ""}));
}

TEST_F(BereitTest, InfoLineFollowsTheGameToTheBestListCheck)
{
    EXPECT_EQ(spiel.info(), "Klicke auf »Neues Spiel«,\r\noder drücke die Taste »S«.");
    starten();
    EXPECT_EQ(spiel.info(), "Ein Spieler Modus ist aktiv.");
    schritt(spiel.bestmarkeGeprueft()); // no check while the game runs
    EXPECT_EQ(spiel.info(), "Ein Spieler Modus ist aktiv.");
    Ergebnis e = bisGefangen();
    // Each capture costs one life; the game is played on until it ends.
    while (!e.spielEnde) {
        bereitBisEnde();
        e = bisGefangen();
    }
    EXPECT_EQ(spiel.info(), "Aktuelles Spiel ist beendet.");
    EXPECT_FALSE(spiel.schleifeLaeuft());
    EXPECT_FALSE(spiel.bereitLaeuft());
    // After the game ends a tick draws nothing.
    EXPECT_TRUE(spiel.tick({}).zeichnen.empty());
    // The check after the end adds the second line to the info text.
    schritt(spiel.bestmarkeGeprueft());
    EXPECT_EQ(spiel.info(), "Aktuelles Spiel ist beendet.\r\nKlicken Sie auf »Neues Spiel«.");
}

} // namespace
} // namespace knusperjagd::test
