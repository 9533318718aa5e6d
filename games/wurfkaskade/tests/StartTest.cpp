// The program's start: the empty board, the sound menu, the single instance.
#include "wurfkaskade/tests/SpielFeldFixture.h"

#include "platform/core/Files.h"
#include "platform/testing/Warten.h"
#include "shell/ui/frmHintergrund.h"

#include <QAction>
#include <QApplication>

#include <filesystem>

using namespace wurfkaskade;
using namespace wurfkaskade::test;

namespace {

using StartTest = SpielFeldFixture;

// After Main the window shows no dice, blank displays, and the start label and arrow in place of
// the throw buttons. The start sound plays, and a best list is written.
TEST_F(StartTest, StartShowsAnEmptyBoardWithABlinkingArrow)
{
    frmSpielFeld& f = starte();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Wurfkaskade   Vers.:3.1.0"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(platform::warteBis([this] { return ini->hintergrund()->isVisible(); }))
        << "the background follows the main window's first paint";
    // Neither the free picture nor the held picture of any die is visible before the first game.
    for (std::size_t i = 0; i < WuerfelAnzahl; ++i) {
        EXPECT_FALSE(f.imgWurf[i]->isVisible()) << i;
        EXPECT_FALSE(f.imgHalten[i]->isVisible()) << i;
    }
    // The three displays have four, five and two places, and every place is blank at start.
    EXPECT_EQ(anzeige(f.imgDiggi), "    ");
    EXPECT_EQ(anzeige(f.imgErgibt), "     ");
    EXPECT_EQ(anzeige(f.imgVersuche), "  ");
    EXPECT_EQ(text(f.lblInfo), "Klicke auf »Neues Spiel«");
    EXPECT_EQ(text(f.lblAuswahl), "");
    EXPECT_EQ(text(f.lblWurf), "");
    EXPECT_TRUE(f.lblStart->isVisible());
    EXPECT_FALSE(f.cmdWurf->isVisible());
    EXPECT_FALSE(f.cmdGenug->isVisible());

    const auto& pfeil = frmBilder::instance().imgPfeilLinks;
    EXPECT_TRUE(f.timStarten->isActive());
    // QTimer intervals are in milliseconds, so the arrow changes every 300 ms.
    EXPECT_EQ(f.timStarten->interval(), 300);
    EXPECT_TRUE(zeigt(f.imgStart, pfeil[0]));
    // Calling the timer slot directly runs one tick without waiting; each tick swaps the arrow
    // between its first two pictures.
    f.timStarten_Timer();
    EXPECT_TRUE(zeigt(f.imgStart, pfeil[1]));
    f.timStarten_Timer();
    EXPECT_TRUE(zeigt(f.imgStart, pfeil[0]));

    // With the fake platform's audio output present, sound starts switched on and its menu entry
    // can be used.
    EXPECT_TRUE(f.mnuSound[1]->isChecked());
    EXPECT_FALSE(f.mnuSound[2]->isChecked());
    EXPECT_TRUE(f.mnuSound[1]->isEnabled());
    EXPECT_TRUE(u->SoundAn);
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"START.WAV"});

    // The list written at start holds five names, then five points falling by 500 from 10000.
    const platform::TextFile liste = platform::readTextFile(bestePfad());
    ASSERT_TRUE(liste.ok());
    EXPECT_EQ(liste.lines,
              (std::vector<std::string>{"Niemand", "Niemand", "Niemand", "Niemand", "Niemand",
                                        "10000", "9500", "9000", "8500", "8000"}));
}

// With no audio output, both sound entries are unchecked and disabled, the sound flag is off, and
// nothing plays.
TEST_F(StartTest, WithoutSoundCardTheSoundMenuIsOffAndDisabled)
{
    plattform->setAudioOutputs(0);
    frmSpielFeld& f = starte();
    for (int i : {1, 2}) {
        EXPECT_FALSE(f.mnuSound[static_cast<std::size_t>(i)]->isChecked()) << i;
        EXPECT_FALSE(f.mnuSound[static_cast<std::size_t>(i)]->isEnabled()) << i;
    }
    EXPECT_FALSE(u->SoundAn);
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

// When another instance is reported, Main returns false after a single system box. Every top-level
// window stays hidden and the program ends.
TEST_F(StartTest, SecondInstanceShowsTheSystemBoxAndNoWindow)
{
    plattform->setProgramName("Wurfkaskade");
    plattform->setOtherInstance(true);
    // This is arranged before Main because the box is shown while Main runs.
    dialoge.schliesseSystemMeldung();
    EXPECT_FALSE(ini->Main());

    EXPECT_FALSE(ini->hauptfenster().isVisible());
    EXPECT_EQ(ini->hintergrund(), nullptr);
    EXPECT_TRUE(u->beendet());
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].art, shell::ScriptedDialoge::Art::System);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "Kein zweiter Start möglich");
    // The program name set above appears in the text with two spaces on each side.
    EXPECT_EQ(dialoge.gezeigt[0].unten, "Eine Instanz von  Wurfkaskade  läuft bereits.\r\n"
                                        "Der nochmalige Aufruf wird abgebrochen!");
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }
    // No lorvintabeck entry exists in the data folder afterwards.
    EXPECT_FALSE(std::filesystem::exists(daten.path() + "/lorvintabeck")) << "nothing set up";
}

} // namespace
