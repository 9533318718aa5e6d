// The best-players list file and the best-mark check.
#include "shell/Bestenliste.h"
#include "platform/core/Files.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/testing/ShellFixture.h"

#include <filesystem>
#include <fstream>

using namespace shell;

// Each test starts with the data folder set up and the list prepared, which writes the default
// file. schreibe writes raw bytes in binary, so CR LF pairs and Latin-1 bytes reach the file
// unchanged.
class BestenlisteTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        u->DatenOrdnerEinrichten();
        BesteListeVorbereiten(*u);
    }
    std::vector<std::string> datei() const { return platform::readTextFile(BesteDatei(*u)).lines; }
    void schreibe(const std::string& bytes) const
    {
        std::ofstream(BesteDatei(*u), std::ios::binary) << bytes;
    }
};

TEST_F(BestenlisteTest, MissingFileIsWrittenWithDefaults)
{
    EXPECT_EQ(BesteDatei(*u), datenOrdner() + "/probe.txt");
    EXPECT_EQ(datei(), BesteListe::standardZeilen({10000, 9500, 9000, 8500, 8000}));
    EXPECT_EQ(u->beste.lstPunkte[4], "8000");
}

TEST_F(BestenlisteTest, EntryIsTakenUnderTheTypedName)
{
    // Answers are taken in order: yes to the question, then the name. 10000 ties the top score and
    // lands below it, at place 1.
    dialoge.antworte(1);
    dialoge.tippeName("Jörg");
    PruefeBestmarke(*u, 10000);
    EXPECT_EQ(u->BestePlatz, 1) << "below the equal score";
    EXPECT_EQ(haupt.externesEnde, 1);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.");
    EXPECT_TRUE(dialoge.gezeigt[1].eintragen);
    EXPECT_EQ(dialoge.gezeigt[1].platz.dxTwips, -100);
    const auto zeilen = datei();
    EXPECT_EQ(zeilen[1], "Jörg");
    EXPECT_EQ(zeilen[6], "10000");
    // The old fifth, 8000, is dropped, so the last score line holds the old fourth, 8500.
    EXPECT_EQ(zeilen[9], "8500") << "the old fifth is gone";
}

TEST_F(BestenlisteTest, EmptyNameBecomesSpieler)
{
    dialoge.antworte(1);
    dialoge.tippeName("");
    PruefeBestmarke(*u, 20000);
    EXPECT_EQ(datei()[0], "Spieler");
}

TEST_F(BestenlisteTest, DecliningEndsOnceAndLeavesTheFile)
{
    const auto vorher = datei();
    // Answers 2 and 3 both decline. 9999 would otherwise take place 1.
    for (int antwort : {2, 3}) {
        haupt.externesEnde = 0;
        dialoge.antworte(antwort);
        PruefeBestmarke(*u, 9999);
        EXPECT_EQ(haupt.externesEnde, 1);
        EXPECT_FALSE(u->BesteEintragen);
        EXPECT_EQ(datei(), vorher);
    }
}

TEST_F(BestenlisteTest, NoPlaceIsToldThenEnds)
{
    // Sound files are written and the sound test is run first, so soundsPlayed records the
    // message's sound. 8000 only ties the fifth default score.
    soundDateien();
    u->Soundtest();
    dialoge.bestaetige();
    PruefeBestmarke(*u, 8000);
    EXPECT_EQ(u->BestePlatz, -1);
    EXPECT_EQ(haupt.externesEnde, 1);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\nMehr Erfolg beim nächsten Spiel.");
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"WHOOSH.WAV"});
}

TEST_F(BestenlisteTest, FewerIsBetterWhereTheGameSaysSo)
{
    // A new file name and equal scores of 15, where fewer is better. 15 ties every row and is told
    // there is no place; 14 beats the top and takes row 0.
    Profil p = probeProfil();
    p.besteDatei = "wenig.txt";
    p.besteStandard = {15, 15, 15, 15, 15};
    p.kleinerIstBesser = true;
    neu(p);
    u->DatenOrdnerEinrichten();
    BesteListeVorbereiten(*u);
    dialoge.bestaetige();
    PruefeBestmarke(*u, 15);
    EXPECT_EQ(u->BestePlatz, -1);
    dialoge.antworte(1);
    dialoge.tippeName("Ina");
    PruefeBestmarke(*u, 14);
    EXPECT_EQ(u->BestePlatz, 0);
    EXPECT_EQ(datei()[5], "14");
}

// The lists keep what was read: a score that is not a number is emptied, a missing
// line stays missing.
// The check after a damaged read: a score missing or not a whole number is an open place
// that any score takes; declining the entry leaves the damaged file as it is.
TEST_F(BestenlisteTest, DamagedFilesAreReportedAndKeepWhatWasRead)
{
    struct Fall {
        const char* inhalt;
        int fehler;
        std::vector<std::string> punkte;
        std::size_t namen;
        int platz;
    };
    // The cases are nine lines (error 62, missing fifth open, place 4); "abc" first (error 13,
    // score 1 takes the open row 0); three lines (no scores, three names, place 0); and an empty
    // file (nothing read, place 0). Each round confirms the read-failure message, then declines
    // the entry with answer 2.
    const Fall faelle[] = {
        {"A\r\nB\r\nC\r\nD\r\nE\r\n100\r\n90\r\n80\r\n70\r\n", 62, {"100", "90", "80", "70"}, 5, 4},
        {"A\r\nB\r\nC\r\nD\r\nE\r\nabc\r\n90\r\n80\r\n70\r\n60\r\n",
         13,
         {"abc", "90", "80", "70", "60"},
         5,
         0},
        {"A\r\nB\r\nC\r\n", 62, {}, 3, 0},
        {"", 62, {}, 0, 0},
    };
    for (const Fall& f : faelle) {
        schreibe(f.inhalt);
        dialoge.bestaetige();
        EXPECT_FALSE(BesteListeEinlesen(*u));
        EXPECT_EQ(dialoge.gezeigt.back().unten, "\r\nFehlernummer: " + std::to_string(f.fehler));
        EXPECT_EQ(u->beste.lstPunkte, f.punkte);
        EXPECT_EQ(u->beste.lstName.size(), f.namen);
        dialoge.antworte(2);
        PruefeBestmarke(*u, 1); // must not crash or index past the end
        EXPECT_EQ(u->BestePlatz, f.platz) << f.inhalt;
        EXPECT_TRUE(dialoge.allesBeantwortet()) << "the read failure is told once";
        EXPECT_EQ(platform::readTextFile(BesteDatei(*u)).lines.size(), f.punkte.size() + f.namen)
            << "a declined entry saves nothing";
    }
}

// A score line that is not a whole number keeps its text: it moves down with its row, is
// saved as it was read and leaves the file only as the old fifth entry. Its row holds no
// result, so any score takes it.
TEST_F(BestenlisteTest, DamagedScoreLinesMoveWithTheirRowsAndAreSavedAsRead)
{
    struct Fall {
        std::vector<std::string> punkte;
        std::int32_t neu;
        std::vector<std::string> gespeichert;
    };
    const std::vector<std::string> namen{"Karl", "Lüdia", "Moritz", "Nele", "Otto"};
    // Case 1: " 7" parses as 7, so 3850 beats row 0 and "" leaves as the old fifth. Case 2: 650 is
    // below 900 and stops at the open "abc", which moves down. Case 3: 8450 stops at "x". Case 4:
    // 550 passes 600 and takes the damaged fifth row.
    const Fall faelle[] = {
        {{" 7", "abc", "0x10", "99999999999", ""},
         3850,
         {"Neu", "Karl", "Lüdia", "Moritz", "Nele", "3850", " 7", "abc", "0x10", "99999999999"}},
        {{"900", "abc", "700", "600", "500"},
         650,
         {"Karl", "Neu", "Lüdia", "Moritz", "Nele", "900", "650", "abc", "700", "600"}},
        {{"9000", "x", "y", "8000", "7000"},
         8450,
         {"Karl", "Neu", "Lüdia", "Moritz", "Nele", "9000", "8450", "x", "y", "8000"}},
        {{"900", "800", "700", "600", "fünfhundert"},
         550,
         {"Karl", "Lüdia", "Moritz", "Nele", "Neu", "900", "800", "700", "600", "550"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> zeilen = namen;
        zeilen.insert(zeilen.end(), f.punkte.begin(), f.punkte.end());
        platform::writeTextFile(BesteDatei(*u), zeilen);
        dialoge.bestaetige();
        EXPECT_FALSE(BesteListeEinlesen(*u));
        EXPECT_EQ(dialoge.gezeigt.back().unten, "\r\nFehlernummer: 13") << f.neu;
        dialoge.antworte(1);
        dialoge.tippeName("Neu");
        PruefeBestmarke(*u, f.neu);
        EXPECT_EQ(datei(), f.gespeichert) << f.neu;
        EXPECT_TRUE(dialoge.allesBeantwortet()) << f.neu;
    }
}

// Nine lines: the missing fifth score is an open place; an entry there makes the list
// whole again.
TEST_F(BestenlisteTest, NineLineListsMissingFifthIsAnOpenPlace)
{
    // 10 beats none of the four scores and takes the missing fifth row, so the saved file has ten
    // lines again.
    const std::string neun = "A\r\nB\r\nC\r\nD\r\nE\r\n10000\r\n9500\r\n9000\r\n8500\r\n";
    schreibe(neun);
    dialoge.bestaetige();
    EXPECT_FALSE(BesteListeEinlesen(*u));
    dialoge.antworte(1);
    dialoge.tippeName("Ina");
    PruefeBestmarke(*u, 10);
    EXPECT_EQ(u->BestePlatz, 4);
    EXPECT_EQ(datei(), (std::vector<std::string>{"A", "B", "C", "D", "Ina", "10000", "9500", "9000",
                                                 "8500", "10"}));
    EXPECT_TRUE(dialoge.allesBeantwortet());
}

// A second copy of the game saves the list after this one has read it.
TEST_F(BestenlisteTest, AnotherCopysEntryIsKept)
{
    // The file is rewritten after the fixture read it, with Anna at 9800. 9700 takes place 2 in
    // the file's list, whereas the default list in memory would give place 1.
    const std::string annaAufEins = "Niemand\r\nAnna\r\nNiemand\r\nNiemand\r\nNiemand\r\n"
                                    "10000\r\n9800\r\n9500\r\n9000\r\n8500\r\n";
    schreibe(annaAufEins); // before this game's end
    dialoge.antworte(1);
    dialoge.tippeName("Jörg");
    PruefeBestmarke(*u, 9700);
    EXPECT_EQ(u->BestePlatz, 2);
    auto zeilen = datei();
    EXPECT_EQ(zeilen[1], "Anna");
    EXPECT_EQ(zeilen[2], "Jörg");
    EXPECT_EQ(zeilen[7], "9700");

    // while the name is typed: the entry is placed anew in the saved list
    schreibe(annaAufEins);
    // In memory the entry is at 1 with 9900, while the file has Anna there. Placed again in the
    // file's list, 9900 still takes row 1 and Anna moves to row 2.
    u->beste.ausZeilen(BesteListe::standardZeilen({10000, 9500, 9000, 8500, 8000}));
    u->beste.eintragen(1, 9900);
    u->BestePlatz = 1;
    u->BesteEintragen = true;
    BesteFensterUebernehmen(*u, {"Niemand", "Ina", "Niemand", "Niemand", "Niemand"});
    zeilen = datei();
    EXPECT_EQ(zeilen[1], "Ina");
    EXPECT_EQ(zeilen[2], "Anna");
    EXPECT_EQ(zeilen[6], "9900");

    // the other copy's scores now all beat this one: its list stays as saved
    const std::string voll = "A\r\nB\r\nC\r\nD\r\nE\r\n9\r\n9\r\n9\r\n9\r\n9\r\n";
    // BesteEintragen is still true from above. Every 9 in the file beats 5 where more is better,
    // so the entry finds no place and the file stays as written.
    u->beste.ausZeilen(BesteListe::standardZeilen({10, 8, 6, 4, 2}));
    u->beste.eintragen(0, 5);
    u->BestePlatz = 0;
    schreibe(voll);
    BesteFensterUebernehmen(*u, {"Ole", "Niemand", "Niemand", "Niemand", "Niemand"});
    EXPECT_EQ(datei()[0], "A");
    EXPECT_EQ(datei()[5], "9");
}

TEST_F(BestenlisteTest, Latin1NamesAreRead)
{
    // The byte 0xF6 is Latin-1; the name is read back as UTF-8 "Jörg".
    schreibe("J\xF6rg\r\nB\r\nC\r\nD\r\nE\r\n5\r\n4\r\n3\r\n2\r\n1\r\n");
    EXPECT_TRUE(BesteListeEinlesen(*u));
    EXPECT_EQ(u->beste.lstName[0], "Jörg");
}

TEST_F(BestenlisteTest, SilentGamesDoNotReportAReadFailure)
{
    Profil p = probeProfil();
    // No answer is queued, so a read-failure window would fail the test; the single-line file
    // still fails the read.
    p.besteTexte.leseFehlerMelden = false;
    neu(p);
    u->DatenOrdnerEinrichten();
    schreibe("nur eine Zeile\r\n");
    EXPECT_FALSE(BesteListeEinlesen(*u));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

// The disk is full, or the player made the file read-only.
TEST_F(BestenlisteTest, FailedSaveIsReportedAndTheOldFileStays)
{
    const auto vorher = datei();
    // Two rounds: a size limit on files, then a read-only file. Each round rereads first so memory
    // matches the unchanged file. The queue holds yes, the name and the confirmation of the
    // save-failure message.
    for (const bool schreibgeschuetzt : {false, true}) {
        BesteListeEinlesen(*u);
        dialoge.antworte(1);
        dialoge.tippeName("Neu");
        dialoge.bestaetige();
        if (schreibgeschuetzt) {
            std::filesystem::permissions(BesteDatei(*u), std::filesystem::perms(0444));
            PruefeBestmarke(*u, 20000);
        } else {
            // The limit is held only for the PruefeBestmarke call.
            FileSizeLimit voll(8);
            PruefeBestmarke(*u, 20000);
        }
        EXPECT_EQ(dialoge.gezeigt.back().oben,
                  "\r\nDie Werte für »Beste Spieler«\r\nkonnten nicht gespeichert werden.");
        EXPECT_EQ(dialoge.gezeigt.back().unten, "\r\n\r\nFehler beim Speichern");
        EXPECT_EQ(datei(), vorher) << schreibgeschuetzt;
        EXPECT_EQ(u->beste.lstName[0], "Neu") << "the list in memory remains";
        EXPECT_TRUE(dialoge.allesBeantwortet());
    }
    // The read-only permission set in the second round is still on the file.
    EXPECT_EQ(std::filesystem::status(BesteDatei(*u)).permissions(), std::filesystem::perms(0444));
}

TEST_F(BestenlisteTest, CloseBoxInEntryModeTakesNothing)
{
    const auto vorher = datei();
    dialoge.antworte(1);
    // The close box in entry mode takes nothing, though the game still ends once.
    dialoge.schliesseBeste();
    PruefeBestmarke(*u, 20000);
    EXPECT_EQ(haupt.externesEnde, 1);
    EXPECT_EQ(datei(), vorher);
    EXPECT_EQ(u->beste.lstName[0], "Niemand");
}

TEST_F(BestenlisteTest, EmptyingAsksThenWritesTheDefaults)
{
    dialoge.antworte(1);
    dialoge.tippeName("Anna");
    PruefeBestmarke(*u, 20000);
    // Set by hand so BesteLeeren treats the list as viewed; in entry mode it does nothing, as the
    // end of the test shows.
    u->BesteEintragen = false; // the list is now viewed

    dialoge.antworte(2);
    BesteLeeren(*u);
    EXPECT_EQ(datei()[0], "Anna") << "Nein keeps the list";
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchtest?");

    dialoge.antworte(1);
    BesteLeeren(*u);
    EXPECT_EQ(datei(), BesteListe::standardZeilen({10000, 9500, 9000, 8500, 8000}));
    EXPECT_TRUE(u->beste.nurNiemand());

    // An all-"Niemand" list asks nothing, and entry mode does nothing even with a real name. The
    // empty queue shows that no window appeared.
    BesteLeeren(*u); // all "Niemand": nothing is asked
    u->BesteEintragen = true;
    u->beste.lstName[0] = "X";
    BesteLeeren(*u); // entry mode: nothing happens
    EXPECT_TRUE(dialoge.allesBeantwortet());
}

// The disk is full: the list is not emptied, and the player is told so.
TEST_F(BestenlisteTest, EmptyingThatCannotBeWrittenIsReportedAsAFailedSave)
{
    dialoge.antworte(1);
    dialoge.tippeName("Anna");
    PruefeBestmarke(*u, 20000);
    u->BesteEintragen = false;
    const auto vorher = datei();
    // The sound files let the sounds play. Clearing gezeigt makes index 0 the emptying question
    // and index 1 the save-failure message, each playing "FRAGE.WAV".
    soundDateien();
    u->Soundtest();
    dialoge.gezeigt.clear();
    dialoge.antworte(1);
    dialoge.bestaetige();
    {
        FileSizeLimit voll(8);
        BesteLeeren(*u);
    }
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[1].art, ScriptedDialoge::Art::Meldung);
    EXPECT_EQ(dialoge.gezeigt[1].oben,
              "\r\nDie Werte für »Beste Spieler«\r\nkonnten nicht gespeichert werden.");
    EXPECT_EQ(dialoge.gezeigt[1].unten, "\r\n\r\nFehler beim Speichern");
    EXPECT_EQ(plattform->soundsPlayed, (std::vector<std::string>{"FRAGE.WAV", "FRAGE.WAV"}));
    EXPECT_EQ(datei(), vorher);
    // Unlike a failed save after an entry, which keeps the new name in memory, a failed emptying
    // leaves memory as the file holds it.
    EXPECT_EQ(u->beste.lstName[0], "Anna") << "the list stays as the file holds it";
    EXPECT_TRUE(dialoge.allesBeantwortet());
}

TEST_F(BestenlisteTest, WithoutDataHomeAListThatAlwaysWantsTheDataFolderStaysInTheProgramFolder)
{
    Profil p = probeProfil();
    p.besteImmerImDatenOrdner = true;
    // keinOrdnerMelden is off, so the missing data home shows no window. With a data home the file
    // goes to the data folder; after neu without one, it goes to the program folder.
    p.keinOrdnerMelden = false;
    neu(p);
    u->DatenOrdnerEinrichten();
    EXPECT_EQ(BesteDatei(*u), datenOrdner() + "/probe.txt");
    neu(p);
    plattform->setDataHome(std::nullopt);
    u->DatenOrdnerEinrichten();
    EXPECT_EQ(BesteDatei(*u), programm.path() + "/probe.txt");
}

// A list that was never read this run: any use reads it first.
class UngelesenTest : public ShellFixture {
protected:
    // Writes the file without preparing the list, so no read has happened this run. The first
    // name, 43 characters, is longer than a typed name may be.
    void SetUp() override
    {
        ShellFixture::SetUp();
        u->DatenOrdnerEinrichten();
        platform::writeTextFile(BesteDatei(*u), {kLang, "Berta", "Carl", "Dora", "Emil", "30000",
                                                 "25000", "20000", "15000", "12000"});
    }
    std::vector<std::string> datei() const { return platform::readTextFile(BesteDatei(*u)).lines; }
    static constexpr const char* kLang = "Anna-Katharina von Hohenzollern-Sigmaringen"; // 43
};

TEST_F(UngelesenTest, TheCheckAndTheEntryWorkOnTheFilesList)
{
    dialoge.antworte(1);
    dialoge.tippeName("Neu");
    // 13000 falls between 15000 and 12000 and takes place 4; the long stored name is saved whole.
    PruefeBestmarke(*u, 13000);
    EXPECT_EQ(u->BestePlatz, 4);
    EXPECT_EQ(datei(), (std::vector<std::string>{kLang, "Berta", "Carl", "Dora", "Neu", "30000",
                                                 "25000", "20000", "15000", "13000"}));
}

TEST_F(UngelesenTest, StoredNamesStayWholeOnlyTheTypedOneIsCut)
{
    dialoge.antworte(1);
    // 22000 falls between 25000 and 20000 and takes place 2; the typed 35 characters are saved as
    // 30.
    dialoge.tippeName(std::string(35, 'x'));
    PruefeBestmarke(*u, 22000);
    EXPECT_EQ(u->BestePlatz, 2);
    const auto zeilen = datei();
    EXPECT_EQ(zeilen[0], kLang);
    EXPECT_EQ(zeilen[2], std::string(30, 'x'));
    EXPECT_EQ(zeilen[3], "Carl");
}

TEST_F(UngelesenTest, ViewingReadsTheListFirst)
{
    // The empty name is queued as the answer to the best-players window that viewing opens.
    dialoge.tippeName("");
    BesteAnsehen(*u, 100, 100);
    ASSERT_EQ(u->beste.lstName.size(), 5u);
    EXPECT_EQ(u->beste.lstName[1], "Berta");
    EXPECT_EQ(datei()[0], kLang);
}
