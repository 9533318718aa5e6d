// Start-up services: data folder, sounds, single instance, ending.
#include "platform/core/Files.h"
#include "platform/testing/Warten.h"
#include "shell/Bestenliste.h"
#include "shell/Einzelstart.h"
#include "shell/Programm.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Menues.h"
#include "shell/ui/X11Hintergrund.h"
#include "shell/ui/frmHintergrund.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTranslator>

#include <filesystem>
#include <fstream>

using namespace shell;

using StartTest = ShellFixture;

// The first call creates the folder under the fixture's data home and switches DatenOrdnerAktiv
// on, and DatenPfad is that folder with a trailing slash. The second call runs on a fresh
// environment from neu while the folder stays on disk, so it must find the folder, record no
// created folder and show no dialog.
TEST_F(StartTest, DataFolderIsCreatedOnceInTheDataHome)
{
    u->DatenOrdnerEinrichten();
    EXPECT_TRUE(u->DatenOrdnerAktiv);
    EXPECT_EQ(u->DatenOrdner, datenOrdner());
    EXPECT_TRUE(platform::fileExists(datenOrdner()));
    EXPECT_EQ(u->DatenPfad(), datenOrdner() + "/");

    neu(probeProfil());
    u->DatenOrdnerEinrichten();
    EXPECT_TRUE(plattform->foldersCreated.empty()) << "an existing folder is not created again";
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

// The data home here does not exist yet, so DatenOrdnerEinrichten must create the whole chain down
// to lorvintabeck without asking. BesteListeVorbereiten then writes the profile's besteStandard as
// the default list.
TEST_F(StartTest, AFreshAccountGetsItsDataFolderAndDefaultFilesWithoutAWord)
{
    const std::string home = daten.file("neu/.local/share");
    plattform->setDataHome(home);
    u->DatenOrdnerEinrichten();
    BesteListeVorbereiten(*u);
    EXPECT_TRUE(platform::folderExists(home + "/lorvintabeck"));
    EXPECT_EQ(platform::readTextFile(BesteDatei(*u)).lines,
              BesteListe::standardZeilen(probeProfil().besteStandard));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(StartTest, AFileInTheDataFoldersPlaceIsReported)
{
    // A plain file at the folder's path makes creating the folder fail. bestaetige scripts the
    // answer to the one message this should raise.
    std::ofstream(datenOrdner()) << "x";
    dialoge.bestaetige();
    u->DatenOrdnerEinrichten();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nDas Anlegen des Ordners für die Daten ist fehlgeschlagen!");
}

TEST_F(StartTest, WithoutDataHomeTheProgramFolderTakesTheFiles)
{
    // The sound files and Soundtest come first so that the error sound with the message is really
    // played: soundsPlayed must then hold FEHLER.WAV.
    soundDateien();
    u->Soundtest();
    plattform->setDataHome(std::nullopt);
    dialoge.bestaetige();
    u->DatenOrdnerEinrichten();
    // With no data home the switch goes off and DatenPfad falls back to the program folder, again
    // with a trailing slash.
    EXPECT_FALSE(u->DatenOrdnerAktiv);
    EXPECT_EQ(u->DatenPfad(), programm.path() + "/");
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nDie Festplatte auf Ihrem System wurde nicht erkannt!");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\nEin Speichern von Daten ist leider nicht möglich");
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"FEHLER.WAV"});
}

TEST_F(StartTest, SilentGamesSayNothingWithoutDataHome)
{
    Profil p = probeProfil();
    // With keinOrdnerMelden false the missing data home passes without any dialog, so no answer is
    // scripted.
    p.keinOrdnerMelden = false;
    neu(p);
    plattform->setDataHome(std::nullopt);
    u->DatenOrdnerEinrichten();
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(StartTest, FailedFolderCreationIsReportedAndKeepsTheSwitch)
{
    plattform->setFolderCreationFails(true);
    dialoge.bestaetige();
    u->DatenOrdnerEinrichten();
    // Unlike a missing data home, a failed creation leaves DatenOrdnerAktiv on; only the message
    // reports it.
    EXPECT_TRUE(u->DatenOrdnerAktiv);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nDas Anlegen des Ordners für die Daten ist fehlgeschlagen!");
    EXPECT_EQ(dialoge.gezeigt[0].unten,
              "\r\nDie Daten für die Stastitik\r\nkönnen nicht gespeichert werden!");
}

TEST_F(StartTest, SoundsPlayOnlyWhenAllSwitchesHold)
{
    soundDateien();
    // Soundtest takes the card state at the time it runs: with 0 outputs it finds no card, so
    // SpieleSound stays silent.
    plattform->setAudioOutputs(0);
    u->Soundtest();
    u->SpieleSound(1);
    EXPECT_TRUE(plattform->soundsPlayed.empty()) << "no sound card";

    plattform->setAudioOutputs(2);
    u->Soundtest();
    u->SoundAn = false;
    u->SpieleSound(1);
    EXPECT_TRUE(plattform->soundsPlayed.empty()) << "sound switched off";

    u->SoundAn = true;
    // 1 gives START.WAV and 5 gives TADA.WAV, as other tests here show. 0 is called first yet
    // START.WAV comes first, so 0 is silent, and only one of 7, 8 and -1 gives ding.wav.
    for (int n : {0, 1, 5, 7, 8, -1}) {
        u->SpieleSound(n);
    }
    EXPECT_EQ(plattform->soundsPlayed,
              (std::vector<std::string>{"START.WAV", "TADA.WAV", "ding.wav"}));
}

// The start-up test found a card; the second form asks once more and finds none.
TEST_F(StartTest, WithoutSoundCardTheSoundMenuGoesOffInEitherForm)
{
    for (const bool eintraegeAus : {false, true}) {
        Profil profil = probeProfil();
        profil.ohneSoundkarteForm =
            eintraegeAus ? OhneSoundkarte::EintraegeAus : OhneSoundkarte::MenueAus;
        neu(profil);
        // Soundtest runs while one output is present, so both forms start with a card found.
        plattform->setAudioOutputs(1);
        u->Soundtest();
        QMenu optionen;
        QAction* an = nullptr;
        QAction* aus = nullptr;
        QMenu* sound = soundMenue(&optionen, *u, an, aus);
        // The card goes away only after the start-up test. The first form relies on Soundtest's
        // old result and changes nothing. The second form asks again, finds none and turns sound
        // off, disabling and unchecking the entries.
        plattform->setAudioOutputs(0);
        ohneSoundkarte(*u, sound);
        EXPECT_EQ(u->SoundAn, !eintraegeAus) << eintraegeAus;
        EXPECT_TRUE(sound->isEnabled()) << "the submenu stays in either form";
        EXPECT_EQ(an->isEnabled(), !eintraegeAus) << eintraegeAus;
        EXPECT_EQ(an->isChecked(), !eintraegeAus) << eintraegeAus;
        EXPECT_EQ(aus->isEnabled(), !eintraegeAus) << eintraegeAus;

        // After a fresh Soundtest both forms know there is no card. Either the submenu or the
        // entry ends up disabled, and only the first form keeps the entry checked.
        u->Soundtest();
        ohneSoundkarte(*u, sound);
        EXPECT_FALSE(u->SoundAn) << eintraegeAus;
        EXPECT_FALSE(sound->isEnabled() && an->isEnabled()) << eintraegeAus;
        EXPECT_FALSE(an->isChecked() && eintraegeAus) << "unchecked in the second form";
        EXPECT_TRUE(an->isChecked() || eintraegeAus) << "kept in the first form";
    }
}

TEST_F(StartTest, NumbersBeyondTheGamesSetAndMissingFilesAreSilent)
{
    Profil p = probeProfil();
    // A table of five sounds makes 6 and 7 lie beyond the game's set. Removing TADA.WAV then
    // silences 5, so 5 maps to that file.
    p.sounds = standardSounds(5);
    neu(p);
    soundDateien();
    u->Soundtest();
    u->SpieleSound(6);
    u->SpieleSound(7);
    std::filesystem::remove(programm.file("TADA.WAV"));
    u->SpieleSound(5);
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

TEST_F(StartTest, NamedSoundsPlayUnderTheNumberOfTheirFileInTheGamesTable)
{
    Profil p = probeProfil();
    // Named sounds are looked up by file in this table. Start is the fifth entry and Whoosh the
    // first. No entry is TADA.WAV or ding.wav, so Tada and Ding stay silent.
    p.sounds = {"WHOOSH.WAV", "FRAGE.WAV", "FEHLER.WAV", "BLIP.WAV", "START.WAV", ""};
    neu(p);
    soundDateien();
    u->Soundtest();
    u->SpieleSound(Klang::Start);
    u->SpieleSound(Klang::Whoosh);
    u->SpieleSound(Klang::Tada); // not in this table
    u->SpieleSound(Klang::Ding);
    EXPECT_EQ(plattform->soundsPlayed, (std::vector<std::string>{"START.WAV", "WHOOSH.WAV"}));
    u->SoundAn = false;
    u->SpieleSound(Klang::Start);
    EXPECT_EQ(plattform->soundsPlayed.size(), 2u) << "the switches hold for named sounds too";
}

TEST_F(StartTest, ManualOpensOnlyWhenItsFileExists)
{
    // With no file the result is Fehlt and no opening is tried. Both later calls do try, so
    // documentsOpened counts 2 even though the second one fails.
    EXPECT_EQ(u->HandbuchOeffnen("Meldung.pdf"), Umgebung::Handbuch::Fehlt);
    EXPECT_TRUE(plattform->documentsOpened.empty());
    std::ofstream(programm.file("Meldung.pdf")) << "%PDF";
    EXPECT_EQ(u->HandbuchOeffnen("Meldung.pdf"), Umgebung::Handbuch::Geoeffnet);
    plattform->setDocumentsOpen(false);
    EXPECT_EQ(u->HandbuchOeffnen("Meldung.pdf"), Umgebung::Handbuch::Fehlgeschlagen);
    EXPECT_EQ(plattform->documentsOpened.size(), 2u);
}

TEST_F(StartTest, SecondInstanceIsRefusedInEitherForm)
{
    // With no other instance, abbruch stays false and nothing is shown.
    bool abbruch = false;
    PruefeNurEinStart(*u, abbruch);
    EXPECT_FALSE(abbruch);
    EXPECT_TRUE(dialoge.gezeigt.empty());

    // schliesseSystemMeldung scripts a system message here. In the Meldungsfenster form further
    // down, bestaetige scripts the shell's own message, whose text breaks the lines differently.
    plattform->setOtherInstance(true);
    dialoge.schliesseSystemMeldung();
    PruefeNurEinStart(*u, abbruch);
    EXPECT_TRUE(abbruch);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "Kein zweiter Start möglich");
    EXPECT_EQ(dialoge.gezeigt[0].unten,
              "Eine Instanz von  Probe  läuft bereits.\r\nDer nochmalige Aufruf wird abgebrochen!");

    // abbruch is reset so the third call must set it again by itself.
    abbruch = false;
    dialoge.bestaetige();
    PruefeNurEinStart(*u, abbruch, EinzelstartMeldung::Meldungsfenster);
    EXPECT_TRUE(abbruch);
    EXPECT_EQ(dialoge.gezeigt.back().oben, "\r\nEine Instanz von\r\nProbe läuft bereits.");
    EXPECT_EQ(dialoge.gezeigt.back().unten, "\r\nDer nochmalige Aufruf wird abgebrochen!");
}

TEST_F(StartTest, TheRefusalNamesTheStartedFile)
{
    // The refusal names the platform's program name, here Kopie, not the profile's Probe.
    plattform->setProgramName("Kopie");
    plattform->setOtherInstance(true);
    dialoge.schliesseSystemMeldung();
    bool abbruch = false;
    PruefeNurEinStart(*u, abbruch);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].unten,
              "Eine Instanz von  Kopie  läuft bereits.\r\nDer nochmalige Aufruf wird abgebrochen!");
}

TEST_F(StartTest, AnEndingProgramAsksNothingAndKeepsTheMainWindowHidden)
{
    frmHintergrund hintergrund(*u);
    hintergrund.Form_Activate();
    EXPECT_TRUE(haupt.widget.isVisible()) << "activation shows the main window";
    haupt.widget.hide();

    // After beenden no dialog appears: Frage answers 3 at once and stores it in MeldungsAntwort,
    // Meldung shows nothing, and activating the background no longer shows the hidden main window.
    u->beenden();
    EXPECT_EQ(u->Frage("?", "?"), 3);
    EXPECT_EQ(u->MeldungsAntwort, 3);
    u->Meldung("x", "y");
    EXPECT_TRUE(dialoge.gezeigt.empty());
    hintergrund.Form_Activate();
    EXPECT_FALSE(haupt.widget.isVisible());
}

// A tiny program on the library starts as the games do.
TEST_F(StartTest, AProgramStartsAsTheGamesDo)
{
    soundDateien();
    u->Soundtest();
    u->DatenOrdnerEinrichten();
    BesteListeVorbereiten(*u);
    EXPECT_TRUE(platform::fileExists(datenOrdner() + "/probe.txt"));
    frmHintergrund hintergrund(*u);
    hintergrund.show();
    // show alone leaves the background hidden. Form_Activate shows the main window, and only after
    // that window has painted does the background appear, covering the whole primary screen with
    // its picture loaded.
    EXPECT_FALSE(hintergrund.isVisible()) << "the background waits for the main window";
    hintergrund.Form_Activate();
    u->SpieleSound(1);
    EXPECT_TRUE(haupt.widget.isVisible());
    EXPECT_TRUE(platform::warteBis([&] { return hintergrund.isVisible(); }))
        << "shown once the main window has painted";
    EXPECT_EQ(hintergrund.geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(hintergrund.Image1.isNull());
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"START.WAV"});
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

// Counts the times a widget is raised.
class Angehoben : public QObject {
public:
    int mal = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Every ZOrderChange counts as one raise. Returning false lets the event go on to the
        // widget.
        mal += event->type() == QEvent::ZOrderChange ? 1 : 0;
        return false;
    }
};

// The window system need not activate the background when it appears (here it cannot):
// the main window is raised and activated all the same.
TEST_F(StartTest, AfterTheBackgroundTheMainWindowIsRaisedAndActive)
{
    haupt.widget.show();
    ASSERT_TRUE(platform::warteBis([&] { return haupt.widget.windowHandle()->isExposed(); }));
    // The message takes the activation and is then hidden, so at the start the main window is
    // shown but not active.
    QWidget meldung; // a start-up message had the activation
    meldung.show();
    meldung.activateWindow();
    ASSERT_TRUE(platform::warteBis([&] { return meldung.isActiveWindow(); }));
    meldung.hide();
    Angehoben angehoben;
    haupt.widget.installEventFilter(&angehoben);
    frmHintergrund hintergrund(*u);
    // WindowDoesNotAcceptFocus keeps the window system from activating the background. The main
    // window must then be raised at least once and become active within 500 ms.
    hintergrund.setFlag(Qt::WindowDoesNotAcceptFocus);
    hintergrund.show();
    ASSERT_TRUE(platform::warteBis([&] { return hintergrund.isVisible(); }));
    EXPECT_GE(angehoben.mal, 1);
    EXPECT_TRUE(platform::warteBis([&] { return haupt.widget.isActiveWindow(); }, 500));
}

// On X11 the stretched picture goes to the server in strips: put together they must be
// the picture stretched in one piece, without seams.
TEST(HintergrundStreifen, StripsPutTogetherAreTheWholeStretchedPicture)
{
    QImage bild(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // Each channel stays within 0..255, for example the pixel at (2,3) is (72, 150, 78),
            // so neighbouring source pixels differ and a misplaced row would show.
            bild.setPixel(x, y, qRgb(x * 36, y * 50, (x * y * 13) % 256));
        }
    }
    const QSize ziel(30, 23);
    const QImage ganz = gestreckterStreifen(bild, ziel, 0, ziel.height());
    ASSERT_EQ(ganz.size(), ziel);
    EXPECT_NE(ganz.pixel(0, 0), ganz.pixel(29, 22)) << "the picture is stretched, not cut";
    // 23 rows is not a multiple of 4 or 7, so the last strip is shorter. For 4-row strips they
    // start at 0, 4, …, 20, and the last has min(4, 3) = 3 rows. For 7-row strips the last starts
    // at 21 with 2 rows.
    for (const int zeilen : {1, 4, 7}) {
        for (int erste = 0; erste < ziel.height(); erste += zeilen) {
            const int n = std::min(zeilen, ziel.height() - erste);
            EXPECT_EQ(gestreckterStreifen(bild, ziel, erste, n),
                      ganz.copy(0, erste, ziel.width(), n))
                << "strip of " << zeilen << " rows at row " << erste;
        }
    }
}

// Qt's own texts are German: key names in menus, a text box's context menu.
TEST(DeutscheTexte, ToolkitTextsAreGerman)
{
    // A null result means no German translation could be loaded. The translator is removed and
    // deleted at the end so it does not outlive this test.
    QTranslator* texte = deutscheTexteLaden(*QCoreApplication::instance());
    ASSERT_NE(texte, nullptr) << "Qt's translations are installed by scripts/install-deps";
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), "Strg+N");
    QLineEdit box;
    std::unique_ptr<QMenu> menue(box.createStandardContextMenu());
    QStringList eintraege;
    for (const QAction* a : menue->actions()) {
        // The part after a tab is the shortcut text, so only the entry's name is compared.
        eintraege << a->text().section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_TRUE(eintraege.contains("&Kopieren")) << eintraege.join(", ").toStdString();
    EXPECT_TRUE(eintraege.contains("Alles auswählen")) << eintraege.join(", ").toStdString();
    QCoreApplication::removeTranslator(texte);
    delete texte;
}
