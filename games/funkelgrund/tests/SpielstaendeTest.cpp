// The load and save sequences as the rules decide them: which question or message is due
// and what a refused or failed step leaves.
#include "SpielFixture.h"

#include "platform/core/Files.h"

#include <fstream>

using namespace funkelgrund;
using namespace funkelgrund::test;
using shell::Klang;

namespace {

using SpielstaendeTest = SpielFixture;

// Without a saved game, the load button first asks whether to search, with the question sound, and
// only the Ja leads to the file dialog. With a saved game it goes straight to the dialog,
// silently. An empty path counts as a cancelled dialog.
TEST_F(SpielstaendeTest, LoadingAsksToSearchOnlyWithoutASavedGame)
{
    const Ergebnis ohne = spiel.LadenKlick(false);
    EXPECT_EQ(ohne.meldung, Meldung::KeinSpielstandFrage);
    EXPECT_EQ(ohne.sounds, std::vector<Klang>{Klang::Frage});
    EXPECT_EQ(spiel.SpieldateiSuchen().meldung, Meldung::DateiOeffnen);
    const Ergebnis mit = spiel.LadenKlick(true);
    EXPECT_EQ(mit.meldung, Meldung::DateiOeffnen);
    EXPECT_TRUE(mit.sounds.empty());
    EXPECT_EQ(spiel.SpieldateiGewaehlt("").meldung, Meldung::Keine) << "cancelled";
}

// Each chosen file is judged as it is read. A ".txt" name and the upper-case ".FGL" are both
// refused, mode 4 is refused, and a file with only two lines is refused. All five answers, the
// load question included, come with the error sound, and nothing is loaded until the Ja.
TEST_F(SpielstaendeTest, AChosenFileIsReadThenAskedFor)
{
    struct Fall {
        const char* name;
        const char* inhalt;
        Meldung meldung;
    };
    const Fall faelle[] = {
        {"notiz.txt", "1\r\n1\r\n1\r\n", Meldung::KeineSpieledatei},
        {"gross.FGL", "1\r\n1\r\n1\r\n", Meldung::KeineSpieledatei},
        {"modus.fgl", "7\r\n500\r\n4\r\n", Meldung::LeseFehler},
        {"kurz.fgl", "7\r\n500\r\n", Meldung::LeseFehler},
        {"gut.fgl", "12\r\n5400\r\n1\r\n", Meldung::LadenFrage},
    };
    for (const Fall& f : faelle) {
        std::ofstream(ordner.file(f.name), std::ios::binary) << f.inhalt;
        const Ergebnis e = spiel.SpieldateiGewaehlt(ordner.file(f.name));
        EXPECT_EQ(e.meldung, f.meldung) << f.name;
        EXPECT_EQ(e.sounds, std::vector<Klang>{Klang::Fehler}) << f.name;
        EXPECT_EQ(spiel.GewaehlteDatei(), ordner.file(f.name));
        // The error number is set only for a file that failed to read, not for a refused name.
        EXPECT_EQ(spiel.Fehlernummer() != 0, f.meldung == Meldung::LeseFehler) << f.name;
        EXPECT_EQ(spiel.AktuellerLevel(), 0) << "nothing loaded before the Ja";
    }
    // The last file read is the one kept for the Ja: level 12, 5400 points, mode 1.
    EXPECT_EQ(spiel.GelesenerSpielstand().level, 12);
    EXPECT_EQ(spiel.GelesenerSpielstand().punkte, 5400);
    EXPECT_EQ(spiel.GelesenerSpielstand().modus, 1);
    schritt(spiel.SpielstandLadenBestaetigt());
    // A saved level 12 resumes at level 13.
    EXPECT_EQ(spiel.AktuellerLevel(), 13);
    EXPECT_EQ(spiel.LevelDiamanten(), 63);
    EXPECT_EQ(spiel.Punktestand(), 5400);
    // the help diamonds' clicks write the click's status text, three blanks after the colon
    EXPECT_EQ(spiel.anzeige().lblModus,
              "Spielmodus:   Einfach\r\nEs sind 63 Diamanten auf dem Spielfeld.");
}

// A Ja with nothing read, or after a refused file, loads nothing.
TEST_F(SpielstaendeTest, TheLoadConfirmationNeedsAFileReadJustBefore)
{
    EXPECT_EQ(spiel.SpielstandLadenBestaetigt().meldung, Meldung::Keine);
    EXPECT_EQ(spiel.AktuellerLevel(), 0);
    std::ofstream(ordner.file("gut.fgl")) << "5\r\n2000\r\n2\r\n";
    ASSERT_EQ(spiel.SpieldateiGewaehlt(ordner.file("gut.fgl")).meldung, Meldung::LadenFrage);
    std::ofstream(ordner.file("boese.fgl")) << "x\r\n";
    ASSERT_EQ(spiel.SpieldateiGewaehlt(ordner.file("boese.fgl")).meldung, Meldung::LeseFehler);
    schritt(spiel.SpielstandLadenBestaetigt());
    EXPECT_EQ(spiel.AktuellerLevel(), 0);
    EXPECT_EQ(spiel.Punktestand(), 0);
}

// Saving does nothing before a level is solved, and it writes no file. After the first level is
// solved it opens the save dialog, and an empty name answers KeinName with the error sound.
TEST_F(SpielstaendeTest, SavingOnlyWhileASolvedLevelWaits)
{
    EXPECT_EQ(spiel.SpeichernKlick().meldung, Meldung::Keine);
    EXPECT_EQ(spiel.SpeichernUnter(ordner.file("zu_frueh")).meldung, Meldung::Keine);
    EXPECT_FALSE(platform::fileExists(ordner.file("zu_frueh.fgl")));
    schritt(spiel.NeuesSpielBestaetigt());
    schritt(loesen());
    EXPECT_EQ(spiel.SpeichernKlick().meldung, Meldung::DateiSpeichern);
    const Ergebnis leer = spiel.SpeichernUnter("");
    EXPECT_EQ(leer.meldung, Meldung::KeinName);
    EXPECT_EQ(leer.sounds, std::vector<Klang>{Klang::Fehler});

    // The extension check is case-sensitive, so "a.FGL" gets ".fgl" added. The file holds the
    // solved level 1, 950 points and the default mode 2, one value per line.
    EXPECT_EQ(spiel.SpeichernUnter(ordner.file("a.FGL")).meldung, Meldung::Keine);
    EXPECT_EQ(platform::readTextFile(ordner.file("a.FGL.fgl")).lines,
              (std::vector<std::string>{"1", "950", "2"}));
    // A folder that does not exist fails the write, reports an error number, and leaves the
    // next-level button as it was.
    const Ergebnis fehler = spiel.SpeichernUnter(ordner.file("fehlt/b.fgl"));
    EXPECT_EQ(fehler.meldung, Meldung::SchreibFehler);
    EXPECT_EQ(fehler.sounds, std::vector<Klang>{Klang::Fehler});
    EXPECT_NE(spiel.Fehlernummer(), 0);
    EXPECT_TRUE(spiel.anzeige().imgNextLevel) << "the game goes on where it was";
}

} // namespace
