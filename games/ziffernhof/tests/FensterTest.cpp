// The program by mouse and keys: start-up, puzzles, check, solution, questions, menus.
#include "ziffernhof/tests/ZiffernhofFixture.h"

#include "platform/testing/Warten.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"
#include "shell/ui/frmHintergrund.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace ziffernhof;
using test::kLoesung;
using test::ZiffernhofFixture;

namespace {

using Fenster = ZiffernhofFixture;

TEST_F(Fenster, AFirstStartShowsAnEmptyBoardAndNoMessage)
{
    // A first start opens no dialog, plays no sound and leaves the data folder uncreated.
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_TRUE(plattform->soundsPlayed.empty());
    EXPECT_FALSE(std::filesystem::exists(datenOrdner()));
    EXPECT_TRUE(f().isVisible());
    EXPECT_TRUE(platform::warteBis([this] { return ini->hintergrund()->isVisible(); }))
        << "the background follows the main window's first paint";
    f().Form_Activate();
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Ziffernhof Vers. 2.2.0"));
    EXPECT_EQ(f().lblMeldungen->text(),
              QStringLiteral("Wähle die Anzahl der Zahlen, die Du raten "
                             "möchtest.\r\nOder klicke auf »Neues Spiel«."));
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(text(i).isEmpty()) << i;
    }
    // The chosen count, 4 at start, shows its imgZahlWahl picture in place of imgZahl.
    EXPECT_FALSE(f().imgZahl[0]->isVisibleTo(&f()));
    EXPECT_TRUE(f().imgZahlWahl[0]->isVisibleTo(&f()));
    for (int i = 0; i < 5; ++i) {
        const auto n = QString::number(i + 4);
        // Picture and menu entry i stand for i + 4 open cells, each picture tw(630) below the one
        // before.
        EXPECT_EQ(f().imgZahl[static_cast<std::size_t>(i)]->toolTip(), n + " von 16 Zahlen");
        EXPECT_EQ(f().mnuOption[static_cast<std::size_t>(i)]->text(), n + "  Zahlen");
        EXPECT_EQ(f().mnuOption[static_cast<std::size_t>(i)]->isChecked(), i == 0);
        EXPECT_EQ(f().imgZahl[static_cast<std::size_t>(i)]->y(),
                  f().imgZahl[0]->y() + i * shell::tw(630));
    }
    // The check and show-solution entries stay off until a puzzle runs.
    EXPECT_FALSE(f().mnuSpiel[2]->isEnabled());
    EXPECT_FALSE(f().mnuSpiel[3]->isEnabled());

    // The start arrow blinks on a 400 ms timer: each tick swaps the pixmap, so the first and third
    // ticks show the same picture and the second another.
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_EQ(f().Timer1->interval(), 400);
    f().Timer1_Timer();
    const qint64 eins = f().imgBeginnen->pixmap().cacheKey();
    f().Timer1_Timer();
    const qint64 null = f().imgBeginnen->pixmap().cacheKey();
    f().Timer1_Timer();
    EXPECT_NE(eins, null);
    EXPECT_EQ(f().imgBeginnen->pixmap().cacheKey(), eins);
}

TEST_F(Fenster, APuzzlePlayedByMouseAndKeysToTheTime)
{
    // Six open cells; picture 2 stands for 2 + 4 = 6, so no question comes before the first game
    // and the arrow timer stops.
    raetsel({1, 6, 11, 15, 2, 9});
    plattform->manualClock().set(1000);
    klick(f().imgZahl[2]);
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_FALSE(f().Timer1->isActive());
    EXPECT_TRUE(f().imgZahlWahl[2]->isVisibleTo(&f()));
    EXPECT_TRUE(f().mnuOption[2]->isChecked());
    EXPECT_EQ(f().lblMeldungen->text(), QStringLiteral("Es sind noch 6 Zahlen offen."));
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"WHOOSH.WAV"});
    // Given cells in box 0 are grey, in box 1 white; cell 1 is open and yellow.
    EXPECT_EQ(fuellung(0), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(fuellung(4), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(fuellung(1), QColor(0xFF, 0xFF, 0xC0));

    // A digit before any selection is ignored; after the click, 5 is outside 1 to 4 and ignored,
    // while 4 lands in the cell.
    QTest::keyClick(&f(), Qt::Key_2);
    EXPECT_TRUE(text(1).isEmpty()) << "no cell selected";
    klick(f().lblZahl[1]);
    EXPECT_EQ(fuellung(1), QColor(0x80, 0xFF, 0x80));
    QTest::keyClick(&f(), Qt::Key_5);
    QTest::keyClick(&f(), Qt::Key_4);
    EXPECT_EQ(text(1), QStringLiteral("4"));
    for (int c : {1, 6, 11, 15, 2, 9}) {
        tippe(c, kLoesung[static_cast<std::size_t>(c)]);
    }
    EXPECT_TRUE(f().mnuSpiel[2]->isEnabled());
    dialoge.bestaetige();
    // The clock stands at 1000 at the start and 13500 at the check: (13500 - 1000) / 1000
    // truncates to 12 seconds.
    plattform->manualClock().advance(12500);
    f().mnuSpiel[2]->trigger();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\nGelöst in 12 Sekunden.\r\nSuper");
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, -1200);
    EXPECT_EQ(plattform->soundsPlayed.back(), "TADA.WAV");
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(f().lblZahl[static_cast<std::size_t>(i)]->isEnabled());
        EXPECT_EQ(fuellung(i), QColor(0xE0, 0xE0, 0xE0));
    }
    // Once the congratulation is closed the arrow blinks again and show-solution is off.
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_FALSE(f().mnuSpiel[3]->isEnabled());
}

// The cells are greyed before the congratulation; the status line, the start arrow and
// the menu entries change only once it is closed.
TEST_F(Fenster, TheGameEndsWhenTheCongratulationCloses)
{
    raetsel({1, 6, 11, 15});
    klick(f().lblNeu);
    for (int c : {1, 6, 11, 15}) {
        tippe(c, kLoesung[static_cast<std::size_t>(c)]);
    }
    const std::string offen = f().lblMeldungen->text().toStdString();
    bool grau = false, blinkt = true, pruefen = false, loesung = false;
    std::string zeile;
    // Records the window while the congratulation is open, to compare with its state after
    // closing.
    dialoge.beimOeffnen = [&] {
        grau = fuellung(0) == QColor(0xE0, 0xE0, 0xE0) && fuellung(4) == QColor(0xE0, 0xE0, 0xE0) &&
               !f().lblZahl[1]->isEnabled();
        zeile = f().lblMeldungen->text().toStdString();
        blinkt = f().Timer1->isActive();
        pruefen = f().mnuSpiel[2]->isEnabled();
        loesung = f().mnuSpiel[3]->isEnabled();
    };
    dialoge.bestaetige();
    klick(f().lblProbe);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    ASSERT_EQ(dialoge.gezeigt[0].oben, "\r\nGratulation!");
    EXPECT_TRUE(grau);
    EXPECT_EQ(zeile, offen);
    EXPECT_FALSE(blinkt);
    EXPECT_TRUE(pruefen && loesung);
    EXPECT_EQ(f().lblMeldungen->text(),
              QStringLiteral("Wähle die Anzahl der Zahlen, die Du raten "
                             "möchtest.\r\nOder klicke auf »Neues Spiel«."));
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_FALSE(f().mnuSpiel[2]->isEnabled() || f().mnuSpiel[3]->isEnabled());
    EXPECT_FALSE(f().spiel().SpielLaeuft());
}

TEST_F(Fenster, WrongCellsAreMarkedRed)
{
    // kLoesung wants 4, 4, 2, 1; cells 14 and 15 get 1 and 2 swapped. Cell 14 shares column 3 with
    // cell 6, which holds 1, so the filling repeats a digit and counts as wrong: 14 and 15 turn
    // red, 12 matches and stays yellow.
    raetsel({3, 12, 14, 15});
    klick(f().lblNeu);
    tippe(3, 4);
    tippe(12, 4);
    tippe(14, 1);
    tippe(15, 2);
    dialoge.bestaetige();
    klick(f().lblProbe);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nDu hast 2 falsche Zahlen eingegeben !");
    EXPECT_EQ(fuellung(14), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(fuellung(15), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(fuellung(12), QColor(0xFF, 0xFF, 0xC0));
}

TEST_F(Fenster, TheSolutionIsShownAndTheCheckThenAsksForAChoice)
{
    raetsel({0, 5, 10, 15});
    klick(f().lblNeu);
    klick(f().lblZahl[5]);
    // lblErgibt shows the solution and locks the cells, so the key 1 that follows changes nothing
    // on the selected cell 5.
    klick(f().lblErgibt);
    QTest::keyClick(&f(), Qt::Key_1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(text(i), QString::number(kLoesung[static_cast<std::size_t>(i)])) << i;
    }
    dialoge.bestaetige();
    // With the solution shown, the check asks for a count and plays BLIP instead of checking.
    klick(f().lblProbe);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nWähle die Anzahl der Zahlen,\r\ndie Du raten möchtest.");
    EXPECT_EQ(plattform->soundsPlayed.back(), "BLIP.WAV");
}

TEST_F(Fenster, DecliningANewGameOrAnotherCountKeepsThePuzzle)
{
    raetsel({1, 6, 11, 15});
    klick(f().lblNeu);
    tippe(1, 2);
    // The new-game question and then the question for 8 open cells are both declined, so the typed
    // 2 and the count 4 stay and the arrow stays off.
    dialoge.antworte(2);
    klick(f().lblNeu);
    dialoge.antworte(3);
    f().mnuOption[4]->trigger();
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    // The two questions are placed differently: the first shifted by -500 twips, the second
    // centred.
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, -500);
    EXPECT_EQ(dialoge.gezeigt[1].platz.art, shell::Platzierung::Art::Zentriert);
    EXPECT_EQ(dialoge.gezeigt[1].unten, "Möchtest Du ein neues Spiel\r\nmit 8 zu ratenden Zahlen "
                                        "beginnen?\r\n»Neues Spiel« bestätigen");
    EXPECT_EQ(text(1), QStringLiteral("2"));
    EXPECT_TRUE(f().mnuOption[0]->isChecked());
    EXPECT_FALSE(f().mnuOption[4]->isChecked());
    EXPECT_FALSE(f().Timer1->isActive());

    // A new puzzle of five cells, and this time the count question is accepted: picture 1 starts
    // it and cell 2 is open.
    raetsel({2, 7, 8, 13, 14});
    dialoge.antworte(1);
    klick(f().imgZahl[1]);
    EXPECT_TRUE(f().mnuOption[1]->isChecked());
    EXPECT_EQ(f().lblMeldungen->text(), QStringLiteral("Es sind noch 5 Zahlen offen."));
    EXPECT_TRUE(text(2).isEmpty());
}

TEST_F(Fenster, QuittingAsksOnlyWhileAGameRuns)
{
    // While a game runs, the end label asks with FRAGE and the program goes on when declined; menu
    // entry 5 then ends it once its question is accepted.
    raetsel({1, 6, 11, 15});
    klick(f().lblNeu);
    dialoge.antworte(2);
    klick(f().lblEnde);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nEs läuft bereits ein aktuelles Spiel!");
    EXPECT_EQ(plattform->soundsPlayed.back(), "FRAGE.WAV");
    EXPECT_FALSE(u->beendet());
    EXPECT_TRUE(f().isVisible());
    dialoge.antworte(1);
    f().mnuSpiel[5]->trigger();
    EXPECT_TRUE(u->beendet());
}

TEST_F(Fenster, WithoutAGameTheCloseBoxEndsAtOnce)
{
    // No game has started, so closing the window ends the program without a question.
    f().close();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_TRUE(u->beendet());
}

TEST_F(Fenster, ManualsAndTheTextAboutTheProgram)
{
    // The manual entries open a PDF only once its file exists: the first trigger, before the files
    // are written, opens nothing.
    f().mnuInfo[1]->trigger();
    EXPECT_TRUE(plattform->documentsOpened.empty());
    std::ofstream(programm.file("Ziffernhof.pdf")) << "%PDF";
    std::ofstream(programm.file("Ziffernhofall.pdf")) << "%PDF";
    f().mnuInfo[1]->trigger();
    f().mnuInfo[2]->trigger();
    EXPECT_EQ(plattform->documentsOpened,
              (std::vector<std::string>{programm.file("Ziffernhof.pdf"),
                                        programm.file("Ziffernhofall.pdf")}));
    dialoge.bestaetige();
    // The about text starts its upper part with the programming credit and its lower part with the
    // graphics credit, announced by BLIP.
    f().mnuInfo[4]->trigger();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben.rfind("Programmierung:\r\n", 0), 0u);
    EXPECT_EQ(dialoge.gezeigt[0].unten.rfind("Grafik:\r\n", 0), 0u);
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"BLIP.WAV"});
}

class OhneSoundkarte : public ZiffernhofFixture {
protected:
    void SetUp() override
    {
        neu(ziffernhofProfil({2, 2, 0}));
        soundDateien();
        // No audio output: the sound menu is disabled and a new game, which would play WHOOSH,
        // stays silent.
        plattform->setAudioOutputs(0);
        starten();
    }
};

TEST_F(OhneSoundkarte, TheSoundMenuIsOffAndNothingPlays)
{
    EXPECT_FALSE(f().mnuSound->isEnabled());
    raetsel({1, 6, 11, 15});
    klick(f().lblNeu);
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

} // namespace
