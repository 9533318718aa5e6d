// Saved games through the file dialogs: saving, loading, and every bad file refused.
#include "funkelgrund/tests/SpielfeldFixture.h"

#include "funkelgrund/ui/Texte.h"

#include <QAction>

#include <fstream>
#include <span>
#include <vector>

using namespace funkelgrund;
using namespace funkelgrund::test;
using Art = shell::ScriptedDialoge::Art;

namespace {

// Runs the main window with scripted dialogs; each test queues the dialog answers before the
// action that shows the dialogs.
class DateiFenster : public SpielfeldFixture {
protected:
    // A game with level 1 solved and waiting.
    void geloest()
    {
        starten();
        klick(f().imgNeuesSpiel);
        loesen();
    }
};

TEST_F(DateiFenster, SavingWritesTheSolvedLevelWithItsBonus)
{
    geloest();
    // The name goes in without .fgl, which the save appends.
    dialoge.speichere(datei("spiel"));
    klick(f().imgSpeichern);
    EXPECT_EQ(dialoge.gezeigt.back().art, Art::Speichern);
    EXPECT_EQ(dialoge.gezeigt.back().ordner, datenOrdner() + "/") << "starts in the data folder";
    // Level 1 in mode 2: the 500 start points plus the pending 450 bonus give 950.
    EXPECT_EQ(platform::readTextFile(datei("spiel.fgl")).lines,
              (std::vector<std::string>{"1", "950", "2"}));
    EXPECT_TRUE(f().imgNextLevel->isVisibleTo(&f())) << "the game goes on where it was";

    // An empty name given through the menu entry gets the no-name message, whose confirmation is
    // queued first.
    dialoge.speichere("");
    dialoge.bestaetige();
    f().mnuSpiel[3]->trigger();
    EXPECT_EQ(dialoge.gezeigt.back().oben, texte::KeinNameOben);
}

TEST_F(DateiFenster, AFailedSaveNamesItsErrorAndTheGameGoesOn)
{
    geloest();
    // The folder fehlt does not exist, so writing fails with a nonzero error number.
    dialoge.speichere(datei("fehlt/spiel"));
    dialoge.bestaetige();
    f().mnuSpiel[3]->trigger();
    EXPECT_TRUE(dialoge.allesBeantwortet());
    EXPECT_EQ(dialoge.gezeigt.back().oben, texte::SchreibFehlerOben);
    // The lower line starts with the error label, and the number shown is not 0.
    EXPECT_EQ(dialoge.gezeigt.back().unten.rfind("\r\nFehlernummer: ", 0), 0u);
    EXPECT_NE(dialoge.gezeigt.back().unten, "\r\nFehlernummer: 0");
    EXPECT_EQ(plattform->soundsPlayed.back(), "FEHLER.WAV");
    EXPECT_TRUE(f().imgNextLevel->isVisibleTo(&f()));
    EXPECT_TRUE(f().imgSpeichern->isVisibleTo(&f()));
}

TEST_F(DateiFenster, LoadingAsksThenBuildsTheNextLevel)
{
    std::filesystem::create_directories(datenOrdner());
    // Level 12 solved with 5400 points in mode 1; the file exists before start, so the load is
    // offered and the open dialog comes without a question.
    std::ofstream(datei("alt.fgl")) << "12\r\n5400\r\n1\r\n";
    starten();
    EXPECT_TRUE(f().imgOeffnen->isVisibleTo(&f()));
    EXPECT_TRUE(f().mnuSpiel[2]->isEnabled());
    dialoge.oeffne(datei("alt.fgl"));
    // Answer 2 is Nein to the load question.
    dialoge.antworte(2);
    klick(f().imgOeffnen);
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "Spielstart in Level:  13\r\nSpielmodus:  Einfach\r\nPunkte:  5400");
    EXPECT_EQ(spiel().AktuellerLevel(), 0) << "Nein leaves the game";
    dialoge.oeffne(datei("alt.fgl"));
    dialoge.antworte(1);
    f().mnuSpiel[2]->trigger();
    // Ja builds level 13 with 76 - 13 = 63 diamonds; the points stay 5400 as no bonus was pending,
    // and the start arrow stops.
    EXPECT_EQ(spiel().AktuellerLevel(), 13);
    EXPECT_EQ(spiel().LevelDiamanten(), 63);
    EXPECT_EQ(spiel().Punktestand(), 5400);
    EXPECT_EQ(spiel().Spielmodus(), 1);
    EXPECT_FALSE(f().timStart->isActive());
}

TEST_F(DateiFenster, WithoutASavedGameTheLoadAsksWhetherToSearch)
{
    starten();
    // The menu entry was disabled at start, so the window's slot is called directly.
    EXPECT_FALSE(f().mnuSpiel[2]->isEnabled());
    // the offer is decided at start-up; a file removed since then asks
    dialoge.antworte(2);
    f().SpielstandLadenKlick();
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].platz.art, shell::Platzierung::Art::Versatz);
    // Ja to the search; the empty name cancels the open dialog and nothing else happens.
    dialoge.antworte(1);
    dialoge.oeffne("");
    f().SpielstandLadenKlick();
    EXPECT_EQ(dialoge.gezeigt.back().art, Art::Oeffnen);
}

TEST_F(DateiFenster, BadFilesLeaveTheRunningGameUntouched)
{
    std::filesystem::create_directories(datenOrdner());
    std::ofstream(datei("gut.fgl")) << "3\r\n900\r\n2\r\n";
    geloest();
    ASSERT_TRUE(f().mnuSpiel[2]->isEnabled());
    const std::int32_t punkte = spiel().Punktestand();
    const auto diamanten = spiel().lstWiederHolen();
    // The lines are right but the ending is wrong, so the file is refused by its name before any
    // reading.
    std::ofstream(datei("notiz.txt")) << "1\r\n1\r\n1\r\n";
    dialoge.oeffne(datei("notiz.txt"));
    dialoge.bestaetige();
    f().mnuSpiel[2]->trigger();
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "Die gewählte Datei\r\nnotiz.txt\r\nist keine Spieledatei!");

    // A level below 0, a mode above 3 and bytes that are no numbers are each refused on reading.
    for (const char* inhalt : {"-30\r\n500\r\n2\r\n", "7\r\n500\r\n4\r\n", "\x01\x02\x03"}) {
        std::ofstream(datei("boese.fgl"), std::ios::binary | std::ios::trunc) << inhalt;
        dialoge.oeffne(datei("boese.fgl"));
        dialoge.bestaetige();
        f().mnuSpiel[2]->trigger();
        EXPECT_EQ(dialoge.gezeigt.back().oben, texte::LeseFehlerOben) << inhalt;
        EXPECT_EQ(dialoge.gezeigt.back().unten.rfind("\r\nFehlernummer: ", 0), 0u);
    }
    // The solved level, its diamonds and its points survive every refusal.
    EXPECT_EQ(spiel().Punktestand(), punkte);
    EXPECT_EQ(spiel().lstWiederHolen(), diamanten);
    EXPECT_TRUE(f().imgNextLevel->isVisibleTo(&f()));
}

} // namespace

namespace {

TEST_F(DateiFenster, ASavedLevelFortyEndsTheGameWithTheBestListCheck)
{
    std::filesystem::create_directories(datenOrdner());
    // Loading a solved level 40 builds no level 41: the build ends the game at once.
    std::ofstream(datei("ende.fgl")) << "40\r\n20000\r\n3\r\n";
    starten();
    dialoge.oeffne(datei("ende.fgl"));
    // Answers are taken in the order the dialogs appear, from the load question through the
    // best-list entry to the thanks.
    dialoge.antworte(1); // start it
    dialoge.bestaetige();
    dialoge.antworte(1); // enter the list
    dialoge.tippeName("Ende");
    dialoge.bestaetige();
    klick(f().imgOeffnen);
    EXPECT_TRUE(dialoge.allesBeantwortet());
    EXPECT_EQ(dialoge.gezeigt[2].oben, texte::SpielEndeOben);
    EXPECT_EQ(dialoge.gezeigt[2].platz.art, shell::Platzierung::Art::Versatz);
    EXPECT_EQ(dialoge.gezeigt.back().oben, texte::DankOben);
    // The best-list file holds the name entered and the 20000 points.
    EXPECT_EQ(platform::readTextFile(datei("funkelgrund.txt")).lines[0], "Ende");
    EXPECT_EQ(platform::readTextFile(datei("funkelgrund.txt")).lines[5], "20000");
    EXPECT_TRUE(u->beendet());
    // After the thanks the points drop to 0 as the program ends.
    EXPECT_EQ(spiel().Punktestand(), 0);
}

// Behind the end messages the window shows the last level with the points its bonus
// brought, and no early entry: the check runs with these points.
TEST_F(DateiFenster, BehindTheEndMessagesTheWindowShowsTheFinalState)
{
    std::filesystem::create_directories(datenOrdner());
    // Level 39 saved in mode 1, so the load builds level 40 and solving it earns the 400 bonus.
    std::ofstream(datei("vorletzter.fgl")) << "39\r\n14200\r\n1\r\n";
    starten();
    dialoge.oeffne(datei("vorletzter.fgl"));
    dialoge.antworte(1);
    klick(f().imgOeffnen);
    ASSERT_EQ(spiel().AktuellerLevel(), 40);
    loesen();
    ASSERT_EQ(zeigt(f().imglevel), "400");

    // This local Bild shadows funkelgrund::Bild inside the test.
    struct Bild {
        std::string level, punkte, bonus;
        bool bester = true;
    };
    std::vector<Bild> hinten;
    // Records the level, the points, the bonus picture and the early best-list button each time a
    // dialog opens.
    dialoge.beimOeffnen = [&] {
        const std::span<QLabel* const> auswertung(f().imgAuswertung);
        hinten.push_back({shell::anzeigeVon(auswertung.subspan(0, 2)), zeigt(f().imgPunkte),
                          zeigt(f().imglevel), f().imgBester->isVisibleTo(&f())});
    };
    dialoge.bestaetige();
    dialoge.antworte(2); // no entry in the list
    dialoge.bestaetige();
    klick(f().imgNextLevel);
    EXPECT_TRUE(dialoge.allesBeantwortet());
    ASSERT_EQ(hinten.size(), 3U);
    for (const Bild& b : hinten) {
        EXPECT_EQ(b.level, "40");
        // 14200 plus the 400 bonus, banked before the build ends the game.
        EXPECT_EQ(b.punkte, "14600");
        // The counter refresh in SpielAbschliessen set the bonus picture to 0, which shows blank.
        EXPECT_EQ(b.bonus, "   ");
        EXPECT_FALSE(b.bester);
    }
    EXPECT_EQ(dialoge.gezeigt[2].oben, texte::SpielEndeOben);
    EXPECT_TRUE(u->beendet());
}

} // namespace
