// The program's start, the single instance, sound, manual and information.
#include "tippfuchs/tests/SpielfeldFixture.h"

#include "platform/testing/Warten.h"
#include "shell/ui/frmHintergrund.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>

#include <filesystem>
#include <fstream>

using namespace tippfuchs;
using namespace tippfuchs::test;
using Art = shell::ScriptedDialoge::Art;

namespace {

TEST_F(SpielfeldFixture, AFirstStartWritesTheDefaultListWithoutAMessage)
{
    // The secret defaults to 500 and no list file exists yet, so the default list is written and
    // no message is shown.
    ASSERT_TRUE(starten());
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(liste(), standardListe());
    // The caption is the profile title followed by the fixture's version 3.1.0.
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Tippfuchs  Vers.: 3.1.0"));
    EXPECT_TRUE(f().isVisible());
    EXPECT_TRUE(platform::warteBis([this] { return ini->hintergrund()->isVisible(); }))
        << "the background follows the main window's first paint";
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"START.WAV"});
    EXPECT_EQ(f().spiel().GesuchteZahl(), 500);

    // The start state has zero tries, range rows of 1000 and 0, and empty entry places. The arrow
    // is over the leftmost place (index 2), and key 0, Korrektur and submit are all off.
    EXPECT_EQ(zeigt(f().imgVersuch), "   0");
    EXPECT_EQ(zeigt(f().imgKleiner, true), "1000");
    EXPECT_EQ(zeigt(f().imgGroesser, true), "  0");
    EXPECT_EQ(zeigt(f().imgDiggi), "   ");
    EXPECT_EQ(f().lblMeldung->text(), QStringLiteral("Gib eine Zahl zwischen »1« und »999« ein!"));
    EXPECT_EQ(f().lblKlein->text(), QStringLiteral("Nutze die »Eingabehilfe«."));
    EXPECT_FALSE(f().cmdZahl[0]->isEnabled());
    EXPECT_EQ(f().cmdZahl[0]->palette().color(QPalette::Button), TasteAus);
    EXPECT_EQ(f().cmdZahl[5]->palette().color(QPalette::Button), TasteAn);
    EXPECT_FALSE(f().cmdKorrektur->isEnabled());
    EXPECT_FALSE(f().cmdGesucht->isEnabled());
    EXPECT_EQ(f().picGesucht->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
    EXPECT_TRUE(f().imgPfeil[2]->isVisibleTo(&f()));
    EXPECT_FALSE(f().imgPfeil[1]->isVisibleTo(&f()));
    EXPECT_FALSE(f().cmdNeu->isVisibleTo(&f()));
    EXPECT_FALSE(f().imgGross->isVisibleTo(&f()) || f().imgKlein->isVisibleTo(&f()));
}

TEST_F(SpielfeldFixture, ASecondInstanceIsToldAndEndsBeforeAnythingIsSetUp)
{
    // With another instance reported, starten returns false after one system message that names
    // the program.
    plattform->setProgramName("Tippfuchs");
    plattform->setOtherInstance(true);
    dialoge.schliesseSystemMeldung();
    EXPECT_FALSE(starten());
    EXPECT_TRUE(u->beendet());
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].art, Art::System);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "Kein zweiter Start möglich");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "Eine Instanz von  Tippfuchs  läuft bereits.\r\n"
                                        "Der nochmalige Aufruf wird abgebrochen!");
    // No top-level window is visible and the data folder is never made, which shows that nothing
    // was set up.
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }
    EXPECT_FALSE(std::filesystem::exists(datenOrdner()));
}

TEST_F(SpielfeldFixture, AListThatCannotBeReadIsReportedAndKeepsWhatWasRead)
{
    std::filesystem::create_directories(datenOrdner());
    // A file of two name lines with no score lines cannot be read as a whole list.
    std::ofstream(datenOrdner() + "/tippfuchs.txt") << "Anna\r\nBen\r\n";
    dialoge.bestaetige();
    ASSERT_TRUE(starten());
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "Die Daten für » Beste Spieler «\r\nkonnten nicht gelesen werden!");
    // Only the prefix of the error line is checked, not the number after it.
    EXPECT_EQ(dialoge.gezeigt[0].unten.rfind("Fehlernummer: ", 0), 0u);
    // The names read before the failure stay, and no scores are filled in for them.
    EXPECT_EQ(u->beste.lstName, (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_TRUE(u->beste.lstPunkte.empty()) << "no default score is made up";
}

TEST_F(SpielfeldFixture, WithoutASoundCardTheSoundMenuIsGreyAndSilent)
{
    // With no audio output the sound menu is disabled, mnuRadau[1] is checked, and even the start
    // sound is not played.
    plattform->setAudioOutputs(0);
    ASSERT_TRUE(starten());
    EXPECT_FALSE(f().mnuSound->isEnabled());
    EXPECT_TRUE(f().mnuRadau[1]->isChecked());
    EXPECT_FALSE(u->SoundAn);
    rate("7");
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

TEST_F(SpielfeldFixture, SoundMenuSwitchesTheGuessSound)
{
    ASSERT_TRUE(starten());
    // mnuRadau[2] turns the guess sound on, so 7 plays BLIP.WAV; mnuRadau[1] turns it off, so 8
    // plays nothing. The two entries exclude each other.
    f().mnuRadau[2]->trigger();
    rate("7");
    f().mnuRadau[1]->trigger();
    EXPECT_TRUE(f().mnuRadau[1]->isChecked());
    EXPECT_FALSE(f().mnuRadau[2]->isChecked());
    rate("8");
    EXPECT_EQ(plattform->soundsPlayed, (std::vector<std::string>{"START.WAV", "BLIP.WAV"}));
}

TEST_F(SpielfeldFixture, TheManualOpensOnlyWhenItsFileExists)
{
    ASSERT_TRUE(starten());
    // Without the file, the menu entry, F1 and the help label open nothing and show no message.
    f().mnuInfo[1]->trigger();
    QTest::keyClick(&f(), Qt::Key_F1);
    klick(f().lblHilfe);
    EXPECT_TRUE(plattform->documentsOpened.empty());
    // Once the manual exists in the program folder, the menu entry and the label each open it
    // once.
    std::ofstream(programm.file("Tippfuchs.pdf")) << "%PDF";
    f().mnuInfo[1]->trigger();
    klick(f().lblHilfe);
    EXPECT_EQ(plattform->documentsOpened,
              std::vector<std::string>(2, programm.file("Tippfuchs.pdf")));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(SpielfeldFixture, InformationAndBestPlayersFromTheMenu)
{
    ASSERT_TRUE(starten());
    // The information message is confirmed and the best list window is closed; both answers are
    // queued before the clicks that show them.
    dialoge.bestaetige();
    klick(f().lblInfo);
    dialoge.schliesseBeste();
    f().mnuInfo[4]->trigger();
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].oben.rfind("Programmierung:\r\n", 0), 0u);
    EXPECT_EQ(dialoge.gezeigt[0].unten.rfind("Grafik:\r\n", 0), 0u);
    // Showing the information plays BLIP.WAV.
    EXPECT_EQ(plattform->soundsPlayed.back(), "BLIP.WAV");
    EXPECT_EQ(dialoge.gezeigt[1].art, Art::Beste);
    // From the menu the list is only shown, not opened for an entry, and it uses the same offset
    // as after a hit.
    EXPECT_FALSE(dialoge.gezeigt[1].eintragen);
    EXPECT_EQ(dialoge.gezeigt[1].platz.dxTwips, -1000);
    EXPECT_EQ(dialoge.gezeigt[1].platz.dyTwips, -1000);
}

} // namespace
