// Commands outside the dice: sound switch, new game during a spin, quitting,
// manual, information and the best list.
#include "wurfkaskade/tests/SpielFeldFixture.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

using namespace wurfkaskade;
using namespace wurfkaskade::test;

namespace {

using FensterBefehleTest = SpielFeldFixture;

using shell::ScriptedDialoge;

TEST_F(FensterBefehleTest, SoundMenuSwitchesTheSoundsOffAndOn)
{
    frmSpielFeld& f = starte();
    plattform->soundsPlayed.clear();
    // mnuSpiel is not involved: mnuSound[2] switches the sound off, and the two sound entries are
    // checked in turn, never both.
    f.mnuSound[2]->trigger();
    EXPECT_FALSE(f.mnuSound[1]->isChecked());
    EXPECT_TRUE(f.mnuSound[2]->isChecked());
    EXPECT_FALSE(u->SoundAn);
    // Clicking the start label would play the throw sound, so an empty record shows that it was
    // silenced.
    klick(f.lblStart);
    EXPECT_TRUE(plattform->soundsPlayed.empty()) << "aus silences the game";

    f.mnuSound[1]->trigger();
    EXPECT_TRUE(f.mnuSound[1]->isChecked());
    EXPECT_FALSE(f.mnuSound[2]->isChecked());
    wirf({2, 2, 3, 4, 6});
    // Once switched back on, a throw plays its sound again.
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"WHOOSH.WAV"});
}

TEST_F(FensterBefehleTest, NewGameDuringASpinStopsTheSpin)
{
    frmSpielFeld& f = starte();
    klick(f.cmdNeu, cmdNeuStreifen);
    EXPECT_TRUE(f.lblStart->isVisible()) << "cmdNeu leaves the start button";
    klick(f.cmdWurf);
    ASSERT_TRUE(f.timDrehen->isActive());
    // The spin frames tick every 30 ms, and the stop comes after 800 ms.
    EXPECT_EQ(f.timDrehen->interval(), 30);
    EXPECT_EQ(f.timStopp->interval(), 800);

    klick(f.cmdNeu, cmdNeuStreifen);
    EXPECT_FALSE(f.timDrehen->isActive());
    EXPECT_FALSE(f.timStopp->isActive());
    // Both timers stop, the dice go blank and the throw button comes back.
    EXPECT_EQ(augen(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(f.cmdWurf->isVisible());
    f.timStopp_Timer(); // a late tick draws nothing (the scripted source is empty)
    EXPECT_EQ(augen(), (std::vector<int>{0, 0, 0, 0, 0}));
}

// cmdNeu starts a game but leaves the arrow beside the throw button as it was.
TEST_F(FensterBefehleTest, NewGameFromTheSideButtonKeepsTheThrowArrow)
{
    frmSpielFeld& f = starte();
    const QPixmap& pfeil = frmBilder::instance().imgPfeilRechts[1];
    const std::vector<int> nichts{2, 2, 3, 4, 6};
    klick(f.cmdNeu, cmdNeuStreifen);
    EXPECT_FALSE(zeigt(f.imgWurfeln, pfeil)) << "first game, start arrow blinking";
    wirf(nichts);
    klick(f.cmdNeu, cmdNeuStreifen);
    EXPECT_TRUE(zeigt(f.imgWurfeln, pfeil)) << "after a throw";
    klick(f.imgWurf[0]); // a blank die: refused, nothing changes
    EXPECT_TRUE(zeigt(f.imgWurfeln, pfeil));
    for (int n = 0; n < 3; ++n) {
        wirf(nichts);
    }
    // After the third throw the arrow is off.
    EXPECT_FALSE(zeigt(f.imgWurfeln, pfeil));
    klick(f.cmdNeu, cmdNeuStreifen);
    EXPECT_FALSE(zeigt(f.imgWurfeln, pfeil)) << "after the third throw";
    EXPECT_TRUE(f.cmdWurf->isVisible());

    // Plays a whole game of no points; on the last take the best-list check finds no place and
    // only shows a message to confirm.
    for (int versuch = 1; versuch <= VersucheJeSpiel; ++versuch) {
        wirf(nichts);
        if (versuch == VersucheJeSpiel) {
            dialoge.bestaetige(); // no place in the list
        }
        klick(f.cmdGenug);
    }
    // Answer 2 declines the new-game question, leaving the game as it ended.
    dialoge.antworte(2);
    klick(f.lblStart);
    klick(f.cmdNeu, cmdNeuStreifen);
    EXPECT_FALSE(zeigt(f.imgWurfeln, pfeil)) << "after a game and Nein";
    EXPECT_TRUE(f.cmdWurf->isVisible());
    dialoge.antworte(1);
    klick(f.lblStart);
    // Confirming with answer 1 starts the game, which turns the arrow on.
    EXPECT_TRUE(zeigt(f.imgWurfeln, pfeil)) << "Neues Spiel gives it the arrow";
}

TEST_F(FensterBefehleTest, AQuestionDuringASpinHoldsTheSpin)
{
    frmSpielFeld& f = starte();
    klick(f.cmdNeu, cmdNeuStreifen);
    klick(f.cmdWurf);
    bool drehteWaehrendFrage = true;
    // beimOeffnen runs as each dialog opens and records whether either timer was still running at
    // that moment.
    dialoge.beimOeffnen = [&] {
        drehteWaehrendFrage = f.timDrehen->isActive() || f.timStopp->isActive();
    };

    dialoge.antworte(2);
    klick(f.lblStart);
    EXPECT_FALSE(drehteWaehrendFrage);
    EXPECT_TRUE(f.timDrehen->isActive()) << "after Nein the spin goes on";
    EXPECT_TRUE(f.timStopp->isActive());
    zufall.push({5, 5, 5, 2, 3});
    f.timStopp_Timer();
    // The three fives land after the declined question and score 500.
    EXPECT_EQ(anzeige(f.imgDiggi), " 500");

    // Spins again, and this time the question is confirmed, so the spin ends and the new game
    // begins with blank dice.
    klick(f.cmdWurf);
    dialoge.antworte(1);
    klick(f.lblStart);
    EXPECT_FALSE(f.timDrehen->isActive());
    EXPECT_FALSE(f.timStopp->isActive());
    EXPECT_FALSE(f.lblStart->isVisible());
    EXPECT_EQ(augen(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(FensterBefehleTest, QuittingAsksWhileTheTotalIsNotZero)
{
    frmSpielFeld& f = starte();
    klick(f.lblStart);
    wirf({1, 2, 2, 3, 4});
    klick(f.cmdGenug);

    dialoge.antworte(2);
    klick(f.lblEnde);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nBist Du sicher,\r\ndass Du das Spiel beendet möchtest?");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\n»Spiel beenden« bestätigen");
    // The quit question is placed with a vertical offset of 300 twips.
    EXPECT_EQ(dialoge.gezeigt[0].platz.dyTwips, 300);
    EXPECT_FALSE(u->beendet());
    EXPECT_EQ(plattform->soundsPlayed.back(), "FRAGE.WAV");

    dialoge.antworte(1);
    // Quitting through mnuSpiel[3] with answer 1 ends the program, hides the window and stops the
    // start-arrow timer.
    f.mnuSpiel[3]->trigger();
    EXPECT_TRUE(u->beendet());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.timStarten->isActive());
}

TEST_F(FensterBefehleTest, QuittingWithoutPointsOrByTheCloseBoxAsksNothing)
{
    frmSpielFeld& f = starte();
    klick(f.lblStart);
    wirf({1, 1, 1, 5, 2}); // points on view, none taken
    // The points on view were never taken, so the total is still 0 and no question is asked.
    klick(f.lblEnde);
    EXPECT_TRUE(u->beendet());
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FensterBefehleTest, TheCloseBoxEndsAtOnce)
{
    frmSpielFeld& f = starte();
    klick(f.lblStart);
    wirf({1, 1, 1, 5, 2});
    klick(f.cmdGenug);
    // Closing the window ends at once, even with 1050 taken.
    f.close();
    EXPECT_TRUE(u->beendet());
    EXPECT_TRUE(dialoge.gezeigt.empty());
    f.ExternesEnde(); // a late end of the best-list check
    EXPECT_FALSE(f.timStarten->isActive());
}

TEST_F(FensterBefehleTest, HelpButtonLooksPressedAndReportsAMissingViewer)
{
    frmSpielFeld& f = starte();
    const frmBilder& bilder = frmBilder::instance();
    // A right-button press shows the pressed picture, and the release returns to the selected one.
    QTest::mousePress(f.lblHilfe, Qt::RightButton);
    EXPECT_TRUE(zeigt(f.lblHilfe, bilder.cmdHilfeGruen));
    QTest::mouseRelease(f.lblHilfe, Qt::RightButton);
    EXPECT_TRUE(zeigt(f.lblHilfe, bilder.cmdHilfeAuswahl));

    klick(f.lblHilfe);
    EXPECT_TRUE(plattform->documentsOpened.empty()) << "no manual, nothing happens";

    // Creating Wurfkaskade.pdf makes the manual present, and setDocumentsOpen(false) makes opening
    // it fail, so the error message follows.
    std::ofstream(programm.file("Wurfkaskade.pdf")) << "%PDF";
    plattform->setDocumentsOpen(false);
    dialoge.bestaetige();
    f.mnuInfo[1]->trigger();
    ASSERT_EQ(plattform->documentsOpened.size(), 1u);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "Auf Ihrem Computer ist kein Programm installiert,\r\n"
                                       "das Dateien im .pdf Format anzeigen kann.");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "Entsprechende Programme (auch kostenlos),\r\n"
                                        " finden Sie im Internet\r\n"
                                        "und einschlägigen Computerzeitungen.");
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, 200);
    EXPECT_EQ(plattform->soundsPlayed.back(), "FEHLER.WAV");
}

TEST_F(FensterBefehleTest, InformationAndBestListOpenBesideTheWindow)
{
    frmSpielFeld& f = starte();
    klick(f.lblStart);
    wirf({1, 1, 1, 5, 2});

    // bestaetige answers the information message and tippeName the best list, which lblInfo1 and
    // mnuInfo[4] open in that order.
    dialoge.bestaetige();
    klick(f.lblInfo1);
    dialoge.tippeName("nicht eingetragen");
    f.mnuInfo[4]->trigger();

    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].art, ScriptedDialoge::Art::Meldung);
    // The information message is offset -300 twips horizontally, and the best list -100
    // vertically.
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, -300);
    EXPECT_EQ(dialoge.gezeigt[1].art, ScriptedDialoge::Art::Beste);
    // Opened from the menu, the list takes no entry, so the typed name is not saved and the first
    // row keeps Niemand.
    EXPECT_FALSE(dialoge.gezeigt[1].eintragen);
    EXPECT_EQ(dialoge.gezeigt[1].platz.dyTwips, -100);
    EXPECT_EQ(u->beste.lstName[0], "Niemand");
    EXPECT_EQ(anzeige(f.imgDiggi), "1050") << "the game is as it was";
    EXPECT_TRUE(f.cmdGenug->isVisible());
}

} // namespace
