// The field file: written with every new field, read back whole for the repeat.
#include "platform/testing/FileSizeLimit.h"
#include "tupfenfeld/tests/SpielFixture.h"

using namespace tupfenfeld;
using namespace tupfenfeld::test;

namespace {

// Builds the text that the game writes: one colour number per line, each ending in CR LF, in cell
// order; a smaller anzahl cuts the file short for the damaged cases.
std::string zeilenText(const std::array<int, Zellen>& farben, std::size_t anzahl = Zellen)
{
    std::string text;
    for (std::size_t i = 0; i < anzahl; ++i) {
        text += std::to_string(farben[i]) + "\r\n";
    }
    return text;
}

std::string dateiInhalt(const std::string& pfad)
{
    // Binary mode keeps the CR of every line end, so the comparison sees the exact bytes.
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using FeldDateiTest = SpielFixture;

TEST_F(FeldDateiTest, NewFieldIsSavedLineByLineInCellOrder)
{
    std::array<int, Zellen> farben = ohnePaar();
    farben[1] = 4; // cell 2: row 2 of column 1
    const Ergebnis out = neuesSpiel(farben);
    EXPECT_EQ(out.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.Level(), 1);
    EXPECT_EQ(spiel.LevelPunkte(), 0);
    EXPECT_EQ(felder(), farben);
    EXPECT_TRUE(markierte(spiel.feld()).empty());
    // The file must hold exactly the dealt colours, one per line, and nothing more.
    EXPECT_EQ(dateiInhalt(ordner.file("tupfen.ini")), zeilenText(farben));
}

TEST_F(FeldDateiTest, RepeatBringsBackTheLastFieldDealt)
{
    // Level 1 on the single-colour field; the second field comes at once from Starten, so the file
    // then holds einZug.
    schritt(neuesSpiel(einfarbig()));
    naechstesFeld(einZug());
    schritt(spiel.Starten()); // a second field at once
    levelBisZumEnde();
    EXPECT_EQ(spiel.Level(), 2);
    // The key repeat counts as a new level, so the level goes from 2 to 3, and the chimes sound
    // after the field is shown.
    const Ergebnis out = spiel.WiederholenTaste();
    EXPECT_EQ(out.meldung, Meldung::Keine);
    EXPECT_EQ(out.soundsDanach, std::vector<shell::Klang>{shell::Klang::Chimes});
    EXPECT_EQ(felder(), einZug());
    // Cell 1 shows the normal picture of colour 2, the colour read back from the file.
    EXPECT_EQ(spiel.feld().bild(1), (Bild{Satz::Bild, 2}));
    EXPECT_EQ(spiel.Level(), 3);
    EXPECT_FALSE(spiel.WiederholenAngeboten());
}

TEST_F(FeldDateiTest, ValuesEndAtACommaOrALineEndAndZeroIsAnEmptyCell)
{
    std::array<int, Zellen> farben = ohnePaar();
    farben[0] = 0;
    // The first value has blanks around it and ends at a comma, and the rest alternate comma and
    // LF endings, so both separators and a leading zero are read as values.
    std::string text = " 0 , " + std::to_string(farben[1]) + "\r\n";
    for (std::size_t i = 2; i < farben.size(); ++i) {
        text += std::to_string(farben[i]) + (i % 2 == 0 ? "," : "\n");
    }
    // The given lines hold only three values, far short of the 140 cells, so FeldWerte gives
    // nullopt.
    ASSERT_EQ(FeldWerte({" 0 , 3", "4"}), std::nullopt) << "three values are too few";
    schritt(neuesSpiel(einZug()));
    levelBisZumEnde();
    schreibeDatei(text);
    EXPECT_EQ(spiel.WiederholenTaste().meldung, Meldung::Keine);
    EXPECT_EQ(felder(), farben);
    // Cell 1, read as 0, shows colour 0 of the normal set.
    EXPECT_EQ(spiel.feld().bild(1), (Bild{Satz::Bild, 0}));
}

// A damaged file changes no cell, no level and no total; only the next level is offered.
TEST_F(FeldDateiTest, DamagedFileChangesNothing)
{
    const std::array<int, Zellen> gut = ohnePaar();
    // Five damaged files: 139 lines, a non-number in the middle, an extra 7 after 139 good lines,
    // a leading empty line, and 99999 as the last value.
    const std::string faelle[] = {zeilenText(gut, 139),
                                  zeilenText(gut, 70) + "abc\r\n" + zeilenText(gut, 69),
                                  zeilenText(gut, 139) + "7\r\n", "\r\n" + zeilenText(gut, 139),
                                  zeilenText(gut, 139) + "99999\r\n"};
    for (const std::string& inhalt : faelle) {
        // SetUp runs again, so each case starts from a fresh fixture and a fresh file.
        SetUp();
        schritt(neuesSpiel(einZug()));
        levelBisZumEnde();
        ASSERT_NE(spiel.Punkte(), spiel.StartPunkte()) << "a repeat would change the total";
        schreibeDatei(inhalt);
        // The picture and the key repeat must fail in the same way.
        for (bool bild : {true, false}) {
            const auto vorher = felder();
            const Ergebnis out = bild ? spiel.WiederholenKlicken() : spiel.WiederholenTaste();
            EXPECT_EQ(out.meldung, Meldung::LeseFehler);
            EXPECT_EQ(out.sounds, std::vector<shell::Klang>{shell::Klang::Fehler});
            EXPECT_FALSE(spiel.WiederholenAngeboten()) << "withdrawn before the message";
            spiel.WiederholenAbgebrochen();
            EXPECT_EQ(felder(), vorher);
            EXPECT_EQ(spiel.Level(), 1);
            // The 4 points of the level's single two-stone move stay in the total.
            EXPECT_EQ(spiel.Punkte(), 4);
            EXPECT_FALSE(spiel.WiederholenAngeboten());
            EXPECT_FALSE(spiel.imgWiederholen());
            EXPECT_FALSE(spiel.imgNochEinmal());
            EXPECT_TRUE(spiel.imgNaechsterLevel());
        }
    }
}

TEST_F(FeldDateiTest, MissingFileOffersOnlyTheNextLevel)
{
    schritt(neuesSpiel(einZug()));
    levelBisZumEnde();
    std::filesystem::remove(ordner.file("tupfen.ini"));
    const Ergebnis out = spiel.WiederholenKlicken();
    EXPECT_EQ(out.meldung, Meldung::DateiFehlt);
    // A missing file gives its own message with no sound, and the repeat stays offered until
    // WiederholenAbgebrochen runs.
    EXPECT_TRUE(out.sounds.empty());
    EXPECT_FALSE(spiel.imgNaechsterLevel()) << "the next level is offered after the message";
    EXPECT_TRUE(spiel.WiederholenAngeboten());
    spiel.WiederholenAbgebrochen();
    EXPECT_EQ(spiel.Level(), 1);
    EXPECT_TRUE(spiel.imgNaechsterLevel());
    EXPECT_FALSE(spiel.imgWiederholen());
    EXPECT_FALSE(spiel.WiederholenAngeboten());
}

// A failed key repeat leaves the level-end hint naming only the next level; the repeat
// picture has emptied it before reading.
TEST_F(FeldDateiTest, FailedRepeatHintNamesOnlyWhatIsOffered)
{
    // Four runs: a damaged or a missing file, each repeated by the picture or by the key.
    for (bool beschaedigt : {true, false}) {
        for (bool bild : {true, false}) {
            SetUp();
            schritt(neuesSpiel(einZug()));
            levelBisZumEnde();
            ASSERT_EQ(spiel.lblMeldung(), Meldezeile::NaechsterOderWiederholen);
            if (beschaedigt) {
                schreibeDatei("abc\r\n");
            } else {
                std::filesystem::remove(ordner.file(FeldDateiName));
            }
            const Ergebnis out = bild ? spiel.WiederholenKlicken() : spiel.WiederholenTaste();
            EXPECT_NE(out.meldung, Meldung::Keine);
            spiel.WiederholenAbgebrochen();
            EXPECT_EQ(spiel.lblMeldung(), bild ? Meldezeile::Leer : Meldezeile::NurNaechster)
                << "damaged " << beschaedigt << ", picture " << bild;
        }
    }
}

// A failed write is reported; a later repeat never brings back an older field.
TEST_F(FeldDateiTest, FailedWriteLeavesNoOlderFieldToRepeat)
{
    schritt(neuesSpiel(einZug()));
    levelBisZumEnde();
    naechstesFeld(einZug());
    Ergebnis out;
    {
        FileSizeLimit voll(8); // the new file cannot be written: the disk is full
        out = spiel.NaechsterLevelKlicken();
    }
    // The failure is reported as a write error, yet the chimes still follow the dealt field.
    EXPECT_EQ(out.meldung, Meldung::SchreibFehler);
    EXPECT_EQ(out.soundsDanach, std::vector<shell::Klang>{shell::Klang::Chimes});
    EXPECT_EQ(felder(), einZug()) << "the new field stays in play";
    EXPECT_EQ(spiel.Level(), 2);
    levelBisZumEnde();
    // The first level's file is no longer there to read, so the repeat finds no file and the level
    // stays 2.
    EXPECT_EQ(spiel.WiederholenKlicken().meldung, Meldung::DateiFehlt);
    EXPECT_EQ(spiel.Level(), 2);
}

TEST_F(FeldDateiTest, FileFollowsTheGivenFolder)
{
    TempFolder programm;
    // The path is set after the fixture's own path, so the new field goes only to this folder.
    spiel.setFeldDatei(programm.file("tupfen.ini"));
    schritt(neuesSpiel(einZug()));
    EXPECT_EQ(dateiInhalt(programm.file("tupfen.ini")), zeilenText(einZug()));
    EXPECT_FALSE(platform::fileExists(ordner.file("tupfen.ini")));
}

} // namespace
