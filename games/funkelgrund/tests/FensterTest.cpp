// The main window: start-up, the board's clicks, the level cycle, mode, settings, quit.
#include "funkelgrund/tests/SpielfeldFixture.h"

#include "funkelgrund/rules/Texte.h"
#include "funkelgrund/ui/Texte.h"
#include "funkelgrund/ui/frmOptionen.h"
#include "shell/Bestenliste.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <fstream>

using namespace funkelgrund;
using namespace funkelgrund::test;
using Art = shell::ScriptedDialoge::Art;

namespace {

std::vector<std::string> standardListe()
{
    return {"Niemand", "Niemand", "Niemand", "Niemand", "Niemand",
            "15000",   "14500",   "14000",   "13500",   "13000"};
}

TEST_F(SpielfeldFixture, AFirstStartWritesItsFilesWithoutAMessageAndWaits)
{
    starten();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_TRUE(plattform->soundsPlayed.empty()) << "no start sound";
    // The first start creates the mode file with the default mode 2 and the best list with its
    // standard entries.
    EXPECT_EQ(platform::readTextFile(datei("funkelgrund.ini")).lines,
              std::vector<std::string>{"2"});
    EXPECT_EQ(platform::readTextFile(datei("funkelgrund.txt")).lines, standardListe());
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Funkelgrund  Vers.: 3.2.0"));
    EXPECT_EQ(f().lblModus->text().toStdString(), texte::StartHinweis);
    // The hint pictures are numbered from 1 to kZellen, so index 0 is not checked.
    for (int i = 1; i <= kZellen; ++i) {
        EXPECT_TRUE(f().imgDiggi[static_cast<std::size_t>(i)]->isVisibleTo(&f())) << i;
    }
    // The points display pads 0 to five places with blanks.
    EXPECT_EQ(zeigt(f().imgPunkte), "    0");
    EXPECT_FALSE(f().imgOeffnen->isVisibleTo(&f()));
    // The load and save-as entries start disabled.
    EXPECT_FALSE(f().mnuSpiel[2]->isEnabled());
    EXPECT_FALSE(f().mnuSpiel[3]->isEnabled());
    EXPECT_TRUE(f().timStart->isActive());
    // The marker beside mode 2 shows the current choice, while the picture for mode 2 itself is
    // hidden.
    EXPECT_TRUE(f().imgModusWahl[2]->isVisibleTo(&f()));
    EXPECT_FALSE(f().imgModus[2]->isVisibleTo(&f()));
    EXPECT_TRUE(f().mnusoundan[1]->isChecked());
    // the board takes no click before a game
    zelle(1);
    EXPECT_EQ(spiel().bild(1), Bild::Bedeckt);
    EXPECT_FALSE(f().imgNextLevel->isVisibleTo(&f()));
}

TEST_F(SpielfeldFixture, TheMenusHoldTheirEntriesAndShortcuts)
{
    starten();
    // Each entry's text, a tab and its shortcut text are compared together, so entries without a
    // shortcut end in a bare tab.
    const std::pair<QAction*, const char*> eintraege[] = {
        {f().mnuSpiel[1], "Neues Spiel\tCtrl+N"},
        {f().mnuSpiel[2], "Spielstand laden...\tCtrl+O"},
        {f().mnuSpiel[3], "Spielstand speichern unter...\tCtrl+S"},
        {f().mnuSpiel[5], "b&eenden\t"},
        {f().mnuEinstellungen, "Einstellungen...\t"},
        {f().mnuInfo[1], "&Spielanleitung\tF1"},
        {f().mnuInfo[2], "&zu dieser Anwendung...\t"},
        {f().mnuInfo[4], "&Beste Spieler...\t"},
    };
    for (const auto& [eintrag, soll] : eintraege) {
        ASSERT_NE(eintrag, nullptr) << soll;
        EXPECT_EQ(eintrag->text() + "\t" + eintrag->shortcut().toString(), QString::fromUtf8(soll));
    }
    EXPECT_TRUE(f().mnuSpiel[4]->isSeparator());
    EXPECT_TRUE(f().mnuInfo[3]->isSeparator());
    // the entries reach their commands
    f().mnuSpiel[1]->trigger();
    // No points are at stake yet, so the menu starts level 1 without asking.
    EXPECT_EQ(spiel().AktuellerLevel(), 1);
    // Answers are queued before the action, because the dialog opens and closes inside the trigger
    // call.
    dialoge.antworte(2);
    f().mnuEinstellungen->trigger();
    EXPECT_EQ(dialoge.gezeigt.back().unten, texte::EinstellungenUnten);
    dialoge.bestaetige();
    f().mnuInfo[2]->trigger();
    EXPECT_EQ(dialoge.gezeigt.back().oben, texte::InfoOben);
    dialoge.antworte(2);
    f().mnuSpiel[5]->trigger();
    EXPECT_EQ(dialoge.gezeigt.back().oben, texte::BeendenOben);
    // Answering 2 to the quit question leaves the program running.
    EXPECT_FALSE(u->beendet());
}

TEST_F(SpielfeldFixture, AModePictureIsKeptForTheNextStart)
{
    starten();
    // Choosing a mode before a game writes it to the mode file at once, as a single line "3".
    klick(f().imgModus[3]);
    EXPECT_EQ(f().lblModus->text(), QStringLiteral("Spielmodus  :  Experte"));
    EXPECT_TRUE(f().imgModusWahl[3]->isVisibleTo(&f()));
    EXPECT_EQ(platform::readTextFile(datei("funkelgrund.ini")).lines,
              std::vector<std::string>{"3"});
    // After the reset, the next start reads mode 3 back. The later 7 is out of range and falls
    // back to 2, as IniLesen does.
    ini.reset();
    starten();
    EXPECT_EQ(spiel().Spielmodus(), 3);
    std::ofstream(datei("funkelgrund.ini")) << "7\r\n";
    ini.reset();
    starten();
    EXPECT_EQ(spiel().Spielmodus(), 2);
}

TEST_F(SpielfeldFixture, PlayingALevelToTheNextShowsTheBonusAndTheEarlyEntry)
{
    starten();
    klick(f().imgNeuesSpiel);
    EXPECT_TRUE(dialoge.gezeigt.empty()) << "no question at 0 points";
    EXPECT_FALSE(f().timStart->isActive());
    EXPECT_FALSE(f().imgModus[1]->isVisibleTo(&f()));
    // The result labels come in digit pairs. Level 1 shows as " 1", and 69 is the 75 diamonds
    // minus the 6 already revealed as help.
    const std::span<QLabel* const> auswertung(f().imgAuswertung);
    EXPECT_EQ(shell::anzeigeVon(auswertung.subspan(0, 2)), " 1");
    EXPECT_EQ(shell::anzeigeVon(auswertung.subspan(2, 2)), "69");
    EXPECT_EQ(shell::anzeigeVon(auswertung.subspan(4, 2), shell::Ziffernfarbe::Rot), " 0");
    loesen();
    EXPECT_TRUE(f().imgNextLevel->isVisibleTo(&f()));
    EXPECT_TRUE(f().imgSpeichern->isVisibleTo(&f()));
    EXPECT_TRUE(f().mnuSpiel[3]->isEnabled());
    // With no miss the bonus for level 1 is 450. It is held apart, so the points stay at 500 until
    // the next level, and 500 + 450 gives the 950 shown after the click.
    EXPECT_EQ(zeigt(f().imglevel), "450");
    EXPECT_EQ(zeigt(f().imgPunkte), "  500");
    EXPECT_EQ(plattform->soundsPlayed.back(), "TADA.WAV");
    EXPECT_TRUE(f().timNaechsterLevel->isActive());

    // a saved list whose fifth score 900 is beaten by 950
    u->beste.lstPunkte[4] = "900";
    shell::BesteListeSpeichern(*u);
    klick(f().imgNextLevel);
    EXPECT_EQ(spiel().AktuellerLevel(), 2);
    EXPECT_EQ(zeigt(f().imgPunkte), "  950");
    EXPECT_FALSE(f().imgSpeichern->isVisibleTo(&f()));
    EXPECT_TRUE(f().imgBester->isVisibleTo(&f()));
    // The answer and the name are queued before the click that opens their dialogs.
    dialoge.antworte(1);
    dialoge.tippeName("Ada");
    klick(f().imgBester);
    EXPECT_FALSE(f().imgBester->isVisibleTo(&f()));
    const auto liste = platform::readTextFile(datei("funkelgrund.txt")).lines;
    EXPECT_EQ(liste[4], "Ada");
    EXPECT_EQ(liste[9], "950");
    EXPECT_EQ(spiel().AktuellerLevel(), 2) << "the game goes on";
}

TEST_F(SpielfeldFixture, TheSecondMissOffersTheRetry)
{
    starten();
    klick(f().imgNeuesSpiel);
    // Two left clicks that count as misses end the attempt.
    zelle(bedeckt(false));
    zelle(bedeckt(false));
    EXPECT_TRUE(f().cmdWiederholen->isVisibleTo(&f()));
    // The level display turns red and shows the penalty of 100.
    EXPECT_EQ(shell::anzeigeVon(f().imglevel, shell::Ziffernfarbe::Rot), "100");
    EXPECT_EQ(f().lblModus->text().toStdString(), texte::KlickWiederholen);
    // right clicks do nothing while the retry waits
    const int z = bedeckt(true);
    zelle(z, Qt::RightButton);
    EXPECT_EQ(spiel().bild(z), Bild::Bedeckt);
    // The retry takes its 100 off the 500 points.
    klick(f().cmdWiederholen);
    EXPECT_EQ(spiel().Punktestand(), 400);
    EXPECT_FALSE(f().cmdWiederholen->isVisibleTo(&f()));
    zelle(z, Qt::RightButton);
    // Once the retry is done, a right click marks the cell again.
    EXPECT_EQ(spiel().bild(z), Bild::Frei);
}

TEST_F(SpielfeldFixture, NewGameAndQuitAskWhilePointsAreAtStake)
{
    starten();
    klick(f().imgNeuesSpiel);
    dialoge.antworte(2);
    klick(f().imgNeuesSpiel);
    // Exactly one dialog means the first click started the game without asking.
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, texte::NeuesSpielOben);
    dialoge.antworte(3);
    klick(f().imgEnde);
    // Answering 3 to the quit question leaves the program running; answering 1 through the menu
    // ends it.
    EXPECT_FALSE(u->beendet());
    EXPECT_EQ(dialoge.gezeigt.back().oben, texte::BeendenOben);
    dialoge.antworte(1);
    f().mnuSpiel[5]->trigger();
    EXPECT_TRUE(u->beendet());
}

TEST_F(SpielfeldFixture, TheCloseBoxEndsWithoutAQuestionAlsoWhilePointsAreAtStake)
{
    starten();
    klick(f().imgNeuesSpiel);
    ASSERT_EQ(spiel().Punktestand(), 500);
    // Closing the window ends the program without a question and also stops both timers.
    f().close();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_TRUE(u->beendet());
    EXPECT_FALSE(f().timStart->isActive());
    EXPECT_FALSE(f().timNaechsterLevel->isActive());
}

// Runs `schritte` on the settings window once it is open.
void imFenster(const std::function<void(frmOptionen&)>& schritte)
{
    // Queued with a zero delay, the lambda runs inside the modal window's event loop once it is
    // open; called directly it would run before the window exists.
    QTimer::singleShot(0, [schritte] {
        // A failed ASSERT here leaves only the lambda, not the test.
        auto* fenster = qobject_cast<frmOptionen*>(QApplication::activeModalWidget());
        ASSERT_NE(fenster, nullptr);
        schritte(*fenster);
    });
}

TEST_F(SpielfeldFixture, SettingsStartTheChosenLevelAndKeepTheMode)
{
    starten();
    klick(f().imgNeuesSpiel);
    dialoge.antworte(1); // points are at stake
    dialoge.antworte(1); // the choice confirmed
    imFenster([](frmOptionen& o) {
        EXPECT_TRUE(o.imgLevelWahl[0]->isVisibleTo(&o));
        // The fixture's klick is static, so the lambda can call it without capturing anything.
        SpielfeldFixture::klick(o.imgLevel[3]);
        SpielfeldFixture::klick(o.imgModus[3]);
        SpielfeldFixture::klick(o.imgSound[1]); // off
        SpielfeldFixture::klick(o.cmdNehmen);
    });
    klick(f().imgEinstellungen);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "Es läuft ein aktuelles Spiel mit 500« Punkten.\r\nWenn Sie die Einstellungen "
              "ändern,\r\nmüssen Sie ein neues Spiel beginnen.");
    EXPECT_EQ(dialoge.gezeigt[1].oben, "Sie haben folgende Einstellung gewählt\r\nSpielstart in "
                                       "Level:  16\r\nSpielmodus:  Experte");
    // Index 3 starts at level 16, and mode 3 gives the 5250 start points listed in LevelTest.
    EXPECT_EQ(spiel().AktuellerLevel(), 16);
    EXPECT_EQ(spiel().Punktestand(), 5250);
    EXPECT_FALSE(u->SoundAn);
    EXPECT_EQ(platform::readTextFile(datei("funkelgrund.ini")).lines,
              std::vector<std::string>{"3"});
}

TEST_F(SpielfeldFixture, CancelledSettingsStopTheStartArrowAndChangeNothingElse)
{
    starten();
    // Answer 2 turns down the settings question, so the level stays 0 while the sound choice still
    // applies.
    dialoge.antworte(2);
    imFenster([](frmOptionen& o) {
        SpielfeldFixture::klick(o.imgSound[1]);
        SpielfeldFixture::klick(o.cmdNehmen);
    });
    klick(f().imgEinstellungen);
    EXPECT_FALSE(f().timStart->isActive());
    EXPECT_FALSE(u->SoundAn) << "the sound switch takes effect whatever the answer";
    EXPECT_EQ(spiel().AktuellerLevel(), 0);
    // Leaving through cmdEnde asks nothing and starts no game.
    imFenster([](frmOptionen& o) { SpielfeldFixture::klick(o.cmdEnde); });
    klick(f().imgEinstellungen);
    EXPECT_EQ(spiel().AktuellerLevel(), 0);
}

TEST_F(SpielfeldFixture, WithoutASoundDeviceNothingPlaysAndTheSoundCannotBeChosen)
{
    // With no audio outputs, the sound menu is disabled and the sound is off from the start.
    plattform->setAudioOutputs(0);
    starten();
    EXPECT_FALSE(f().mnuSound->isEnabled());
    EXPECT_FALSE(u->SoundAn);
    klick(f().imgNeuesSpiel);
    loesen();
    EXPECT_TRUE(plattform->soundsPlayed.empty());
    // The first answer accepts the question about points at stake. The confirmation then
    // acknowledges the message that no sound card exists, which the test checks at the end.
    dialoge.antworte(1);
    dialoge.bestaetige();
    imFenster([](frmOptionen& o) {
        SpielfeldFixture::klick(o.imgSound[0]);
        // Choosing sound on has no effect without a device.
        EXPECT_FALSE(o.GewaehlterSound());
        o.reject();
    });
    klick(f().imgEinstellungen);
    EXPECT_EQ(dialoge.gezeigt.back().oben, texte::KeineSoundkarteOben);
}

} // namespace
