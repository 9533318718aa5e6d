// The user's turn: throw, choice of a place, the third throw, the spinning die.
#include "SpielFixture.h"

using augenspitz::Dreh;
using augenspitz::Ergebnis;
using augenspitz::LeererWuerfel;

using ZugTest = SpielFixture;

// After a first throw of 5 each empty place 1..3 is offered; choosing 2 moves the 5 there and
// scores 50, and after the computers a 6 chosen for 3 makes 650.
TEST_F(ZugTest, ChoiceIsOfferedUnderEveryEmptyPlace)
{
    EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
    EXPECT_TRUE(wirf(5).angenommen);
    EXPECT_EQ(spiel.SpielerWurfNr(), 1);
    EXPECT_EQ(spiel.imgWurf()[0], 5);
    EXPECT_EQ(spiel.imgAuswahl(), (std::array<bool, 4>{false, true, true, true}));
    EXPECT_TRUE(spiel.imgAuswahlTreffen());
    EXPECT_EQ(spiel.lblInfo(), "Treffe eine Auswahl");
    EXPECT_FALSE(spiel.imgWuerfeln());

    EXPECT_TRUE(spiel.Auswahl(2).angenommen);
    EXPECT_EQ(spiel.SpielerWurfNr(), 1) << "the choice counts no throw";
    // Place 0 shows the thrown die and is emptied once its value moves to the chosen place.
    EXPECT_EQ(spiel.imgWurf()[0], LeererWuerfel);
    EXPECT_EQ(spiel.imgWurf()[2], 5);
    EXPECT_EQ(spiel.lblErgebnis()[0], "50");
    EXPECT_FALSE(spiel.imgAuswahlTreffen());
    EXPECT_TRUE(spiel.lblInfo().empty());
    spiel.ComputerWuerfelDrehen();
    for (int v : {1, 1, 1}) {
        EXPECT_TRUE(computer(v).angenommen);
    }
    EXPECT_TRUE(wirf(6).angenommen);
    EXPECT_EQ(spiel.SpielerWurfNr(), 2);
    EXPECT_EQ(spiel.imgAuswahl(), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_FALSE(spiel.Auswahl(2).angenommen) << "a taken place is not offered";
    EXPECT_TRUE(spiel.Auswahl(3).angenommen);
    EXPECT_EQ(spiel.lblErgebnis()[0], "650");
}

// Case {3, 2, 1, 664}: sixes go to hundreds and tens, and the third throw 4 fills place 1, the
// units, giving 664; in {1, 2, 3, 466} the 4 lands in the hundreds.
TEST_F(ZugTest, ThirdThrowGoesIntoTheFirstFreePlace)
{
    struct Fall {
        int erste, zweite; // the places chosen
        int frei;
        int summe;
    };
    const Fall faelle[] = {{3, 2, 1, 664}, {1, 3, 2, 646}, {1, 2, 3, 466}, {2, 1, 3, 466}};
    for (const Fall& f : faelle) {
        // Each case starts on a new game.
        EXPECT_TRUE(spiel.NeuesSpielBestaetigt().angenommen);
        EXPECT_TRUE(wirf(6).angenommen);
        EXPECT_TRUE(spiel.Auswahl(f.erste).angenommen);
        for (int v : {1, 1, 1}) {
            EXPECT_TRUE(computer(v).angenommen);
        }
        EXPECT_TRUE(wirf(6).angenommen);
        EXPECT_TRUE(spiel.Auswahl(f.zweite).angenommen);
        for (int v : {1, 1, 1}) {
            EXPECT_TRUE(computer(v).angenommen);
        }
        const Ergebnis e = wirf(4);
        EXPECT_EQ(spiel.imgWurf()[static_cast<std::size_t>(f.frei)], 4);
        EXPECT_EQ(spiel.lblErgebnis()[0], std::to_string(f.summe));
        EXPECT_EQ(spiel.imgWurf()[0], 4) << "the thrown face stays";
        EXPECT_EQ(spiel.SpielerWurfNr(), 3);
        EXPECT_EQ(spiel.imgAuswahl(), (std::array<bool, 4>{}));
        EXPECT_TRUE(spiel.lblInfo().empty());
        // After the user's last throw only the computer die starts, with Helga, computer 1, next.
        EXPECT_EQ(drehen(e), Drehen::Computer);
        EXPECT_EQ(spiel.AktuellerComputer(), 1);
    }
}

// Helga's 666 wins the round, so she begins the next; the user's throw then empties the three
// computer throw texts and the winner line.
TEST_F(ZugTest, ThrowEmptiesTheComputersTextsAndTheWinnerLine)
{
    EXPECT_TRUE(auswerten({111, 666, 222, 333}).angenommen); // Helga begins the next round
    EXPECT_TRUE(spiel.NaechsterLevel().angenommen);
    for (int v : {3, 4, 1}) {
        EXPECT_TRUE(computer(v).angenommen);
    }
    ASSERT_EQ(spiel.WurfText(),
              (std::array<std::string, 4>{"", "Helga würfelt eine 3", "Konrad würfelt eine 4",
                                          "Marlene würfelt eine 1"}));
    ASSERT_EQ(spiel.lblGewonnen(), "Helga beginnt die neue Spielrunde");
    EXPECT_TRUE(wirf(2).angenommen);
    EXPECT_EQ(spiel.WurfText(), (std::array<std::string, 4>{}));
    EXPECT_TRUE(spiel.lblGewonnen().empty());
}

// The frames cycle Dreh + 1, Dreh + 2, Dreh + 0, so the fourth tick is Dreh + 1 again.
TEST_F(ZugTest, SpinningDieCyclesItsFramesAndTakesOneClick)
{
    EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
    const Ergebnis e = spiel.Wuerfeln();
    EXPECT_EQ(drehen(e), Drehen::Spieler);
    EXPECT_FALSE(spiel.imgWuerfeln());
    EXPECT_FALSE(spiel.imgNeuerWurf());
    EXPECT_FALSE(spiel.Wuerfeln().angenommen) << "a second click while it spins";
    std::vector<int> bilder;
    for (int i = 0; i < 4; ++i) {
        spiel.SpielerWuerfelDrehen();
        bilder.push_back(spiel.imgWurf()[0]);
    }
    EXPECT_EQ(bilder, (std::vector<int>{Dreh + 1, Dreh + 2, Dreh + 0, Dreh + 1}));
    zufall.push(3);
    EXPECT_TRUE(spiel.SpielerWuerfelt().angenommen);
    EXPECT_FALSE(spiel.SpielerWuerfelt().angenommen) << "the stop comes once";
    // The one pushed value is used by the single accepted stop; the second stop draws nothing.
    EXPECT_EQ(zufall.remaining(), 0u);
}

// When Helga began the round the user is its last player: the third throw evaluates.
TEST_F(ZugTest, UserEndsTheRoundHelgaBegan)
{
    // Helga begins, so the order is Helga, Konrad, Marlene, user; the user's third throw, a 6 put
    // into place 3, ends the round with 611 against the computers' 111.
    EXPECT_TRUE(auswerten({111, 666, 222, 333}).angenommen);
    EXPECT_TRUE(spiel.NaechsterLevel().angenommen);
    for (int v : {1, 1, 1}) {
        EXPECT_TRUE(computer(v).angenommen);
    }
    EXPECT_TRUE(wirf(1).angenommen);
    EXPECT_TRUE(spiel.Auswahl(1).angenommen);
    for (int v : {1, 1, 1}) {
        EXPECT_TRUE(computer(v).angenommen);
    }
    EXPECT_TRUE(wirf(1).angenommen);
    EXPECT_TRUE(spiel.Auswahl(2).angenommen);
    for (int v : {1, 1, 1}) {
        EXPECT_TRUE(computer(v).angenommen);
    }
    const Ergebnis e = wirf(6);
    // No die starts because the round has been evaluated.
    EXPECT_EQ(drehen(e), Drehen::Keine);
    EXPECT_TRUE(spiel.imgNaechsterLevel());
    EXPECT_EQ(spiel.lblGewonnen(), "Spieler hat mit 611 gewonnen!");
}
