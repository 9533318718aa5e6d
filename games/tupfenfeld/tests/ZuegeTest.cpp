// Moves by mouse, the level end and its choice, the bonus and the end of the game.
#include "tupfenfeld/tests/TupfenFixture.h"

#include <filesystem>

using namespace tupfenfeld;
using namespace tupfenfeld::test;
using Art = shell::ScriptedDialoge::Art;

namespace {

// Every cell colour 1 but the bottom right corner: one click removes 139 stones.
std::array<int, Zellen> fastEinfarbig()
{
    // Starts from einfarbig(), whose cells all share one colour.
    std::array<int, Zellen> farben = einfarbig();
    // The last cell, index Zellen - 1, gets colour 2 so that it stays alone. At the fifth level
    // this leaves 139 stones worth 139 squared, which is 19321.
    farben[Zellen - 1] = 2;
    return farben;
}

class ZuegeTest : public TupfenFixture {
protected:
    void SetUp() override
    {
        // The fixture's own setup must run first; starten() then brings up the program, so every
        // test begins at level 1.
        TupfenFixture::SetUp();
        starten();
    }

    // A new game by mouse on this field.
    void neuesSpiel(const std::array<int, Zellen>& farben)
    {
        // The field is queued before the click because the new game deals it at once.
        naechstesFeld(farben);
        klick(f().lblNeu);
    }

    // Enter deals fields up to level 5, the last on the given field.
    void bisLevelFuenf(const std::array<int, Zellen>& letztes)
    {
        // Levels 1 to 4 are dealt without any pair, so they score nothing and each can be passed
        // with Enter at once.
        neuesSpiel(ohnePaar());
        for (int level = 2; level <= 5; ++level) {
            naechstesFeld(level == 5 ? letztes : ohnePaar());
            f().cmdSchalt[0]->click();
        }
        // ASSERT ends the test here, because every later check assumes level 5.
        ASSERT_EQ(f().spiel().Level(), 5);
    }
};

TEST_F(ZuegeTest, PointerPreviewsTheGroupAndTheMarginRestoresIt)
{
    neuesSpiel(gruppe({57, 67}));
    const frmBilder& b = frmBilder::instance();
    zeige(57);
    // Pointing at one stone of the pair shows both stones in the preview picture of colour 1, and
    // the status line shows 2 squared, which is 4.
    EXPECT_TRUE(zeigt(57, b.imgVorschau[1]) && zeigt(67, b.imgVorschau[1]));
    EXPECT_EQ(f().lblSumme->text(), QStringLiteral("Dieser Spielzug ergibt 4 Punkte!"));
    zeige(1);
    EXPECT_TRUE(zeigt(1, b.imgNeutral[2]));
    EXPECT_TRUE(zeigt(57, b.imgBild[1]));
    EXPECT_EQ(f().lblSumme->text(),
              QStringLiteral("Spielzug ist nicht möglich\nEs ist nur ein Feld markiert."));
    EXPECT_EQ(f().lblSumme->palette().color(QPalette::WindowText), Rot);
    // Moving over the field outside any cell gives the lone stone back its normal picture and
    // clears the red line.
    bewege(f().Picture1);
    EXPECT_TRUE(zeigt(1, b.imgBild[2]));
    EXPECT_TRUE(f().lblSumme->text().isEmpty());
}

TEST_F(ZuegeTest, ClickRemovesTheGroupAndShowsThePoints)
{
    neuesSpiel(gruppe({45, 46, 55, 65, 75, 76, 86, 96, 97, 98}));
    // The sound list is cleared so that only the move's sound is compared below.
    plattform->soundsPlayed.clear();
    zug(96, Qt::RightButton);
    EXPECT_EQ(f().spiel().feld().SteineZaehlen(), 140) << "only the left button moves";
    zug(96);
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"WHOOSH.WAV"});
    // 140 minus the group of 10 leaves 130 stones.
    EXPECT_EQ(f().spiel().feld().SteineZaehlen(), 130);
    // Points are the square of the group size: 10 stones give 100, and the pair in the previous
    // test gave 4.
    EXPECT_EQ(punkte(), "   100");
    EXPECT_EQ(levelPunkte(), "  100");
    EXPECT_EQ(level(), " 1");
    EXPECT_TRUE(zeigt(41, frmBilder::instance().imgBild[0])) << "the stones fell";
}

TEST_F(ZuegeTest, LevelEndTellsTheStonesLeftAndOffersTheChoice)
{
    neuesSpiel(einZug());
    // The answer is queued before the move because the level-end message opens during zug.
    dialoge.bestaetige();
    zug(1);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    // The one pair is gone, so 140 minus 2 leaves 138 stones.
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nEs ist kein weiterer Zug mehr möglich.\r\nEs sind "
                                       "noch 138 Felder belegt.");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\nSie erhalten keine Bonuspunkte in diesem Level.");
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, -1000);
    EXPECT_EQ(dialoge.gezeigt[0].platz.dyTwips, -1000);
    EXPECT_TRUE(f().imgNaechsterLevel->isVisible() && f().imgWiederholen->isVisible() &&
                f().imgNochEinmal->isVisible());
    EXPECT_EQ(f().imgNext->pixmap().cacheKey(), frmBilder::instance().imgPfeil[1].cacheKey());
    EXPECT_EQ(f().lblMeldung->text(),
              QStringLiteral("Klicken Sie auf \n»Nächster Level« oder »Wiederholen«."));
    EXPECT_TRUE(f().cmdSchalt[1]->isVisible());
    EXPECT_TRUE(f().mnuTupfen[2]->isEnabled());
    EXPECT_TRUE(zeigt(30, frmBilder::instance().imgBild[0]));

    // A repeat restores the level as it was dealt: level 1, total 0, and the pair's stone back in
    // cell 1.
    klick(f().imgWiederholen);
    EXPECT_EQ(f().spiel().Level(), 1);
    EXPECT_EQ(punkte(), "     0");
    EXPECT_TRUE(zeigt(1, frmBilder::instance().imgBild[2]));
    dialoge.bestaetige();
    zug(1);
    // After a repeat, the next level end offers only "Nächster Level".
    EXPECT_FALSE(f().imgWiederholen->isVisible());
    EXPECT_EQ(f().lblMeldung->text(), QStringLiteral("Klicken Sie auf \n»Nächster Level«"));

    // The next field is queued before the click that deals it.
    naechstesFeld(fastEinfarbig());
    klick(f().imgNaechsterLevel);
    EXPECT_EQ(f().spiel().Level(), 2);
    EXPECT_FALSE(f().imgNaechsterLevel->isVisible());
    EXPECT_EQ(plattform->soundsPlayed.back(), "CHIMES.WAV");
    dialoge.bestaetige();
    zug(1);
    // One stone is left, so the message uses the singular.
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "\r\nEs ist kein weiterer Zug mehr möglich.\r\nEs ist noch ein Feld belegt.");
}

TEST_F(ZuegeTest, DamagedFieldFileIsReportedAndNothingChanges)
{
    neuesSpiel(einZug());
    dialoge.bestaetige();
    zug(1);
    // Overwriting the saved repeat file with unreadable content makes the repeat fail.
    std::ofstream(datei("tupfen.ini")) << "abc\r\n";
    dialoge.bestaetige();
    klick(f().imgWiederholen);
    EXPECT_EQ(dialoge.gezeigt.back().oben, "\r\nBeim Einlesen der Werte für die Wiederholung des "
                                           "Levels ist ein Fehler aufgetreten.");
    EXPECT_EQ(dialoge.gezeigt.back().unten, "\r\n»Level wiederholen« ist nicht möglich.");
    EXPECT_EQ(plattform->soundsPlayed.back(), "FEHLER.WAV");
    EXPECT_EQ(f().spiel().Level(), 1);
    // The 4 points of the pair stay, because the failed repeat changes nothing in the game.
    EXPECT_EQ(punkte(), "     4");
    EXPECT_TRUE(f().imgNaechsterLevel->isVisible());
    EXPECT_FALSE(f().imgWiederholen->isVisible() || f().cmdSchalt[1]->isVisible());
    EXPECT_FALSE(f().mnuTupfen[2]->isEnabled());
}

TEST_F(ZuegeTest, FailedMenuRepeatLeavesAHintForTheNextLevelOnly)
{
    neuesSpiel(einZug());
    dialoge.bestaetige();
    zug(1);
    // The file is overwritten with a single line holding 7, which the repeat also refuses to read.
    std::ofstream(datei("tupfen.ini")) << "7\r\n";
    dialoge.bestaetige();
    f().mnuTupfen[2]->trigger();
    EXPECT_EQ(dialoge.gezeigt.back().unten, "\r\n»Level wiederholen« ist nicht möglich.");
    EXPECT_FALSE(f().imgWiederholen->isVisible());
    EXPECT_TRUE(f().imgNaechsterLevel->isVisible());
    EXPECT_EQ(f().lblMeldung->text(), QStringLiteral("Klicken Sie auf \n»Nächster Level«"));
}

// While the message of a failed repeat is open the repeat picture has hidden the choice
// and the key leaves it; "Nächster Level" is offered only once the message is closed. A
// damaged file withdraws the repeat key before its message, a missing one after it.
TEST_F(ZuegeTest, FailedRepeatOffersTheNextLevelAfterItsMessage)
{
    // Four runs: the file is damaged or missing, and the repeat is asked for by the picture or by
    // the menu key.
    for (const bool beschaedigt : {true, false}) {
        for (const bool bild : {true, false}) {
            SCOPED_TRACE(std::string(beschaedigt ? "damaged" : "missing") +
                         (bild ? ", picture" : ", key"));
            neuesSpiel(einZug());
            dialoge.bestaetige();
            zug(1);
            if (beschaedigt) {
                std::ofstream(datei("tupfen.ini")) << "abc\r\n";
            } else {
                std::filesystem::remove(datei("tupfen.ini"));
            }
            bool naechster = true, wiederholen = false, taste = false;
            // The callback records what is visible at the moment the failure message opens.
            dialoge.beimOeffnen = [&] {
                naechster = f().imgNaechsterLevel->isVisible();
                wiederholen = f().imgWiederholen->isVisible();
                taste = f().cmdSchalt[1]->isVisible() || f().mnuTupfen[2]->isEnabled();
            };
            dialoge.bestaetige();
            if (bild) {
                klick(f().imgWiederholen);
            } else {
                f().mnuTupfen[2]->trigger();
            }
            // The callback is cleared so that later dialogs do not overwrite the recorded values.
            dialoge.beimOeffnen = nullptr;
            ASSERT_EQ(dialoge.gezeigt.back().unten, "\r\n»Level wiederholen« ist nicht möglich.");
            EXPECT_EQ(naechster, !bild) << "the key leaves the choice as it was";
            EXPECT_EQ(wiederholen, !bild);
            EXPECT_EQ(taste, !beschaedigt);
            EXPECT_TRUE(f().imgNaechsterLevel->isVisible());
            EXPECT_FALSE(f().imgWiederholen->isVisible() || f().imgNochEinmal->isVisible());
            EXPECT_FALSE(f().cmdSchalt[1]->isVisible() || f().mnuTupfen[2]->isEnabled());
            // Queues an answer for the first dialog that the next run opens.
            dialoge.antworte(1);
        }
    }
}

TEST_F(ZuegeTest, EmptiedFieldBringsTheBonusAndTheNextLevelAtOnce)
{
    neuesSpiel(einfarbig());
    dialoge.bestaetige();
    // The level-2 field is queued before the move because emptying the field deals the next level
    // at once.
    naechstesFeld(einZug());
    zug(70);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nSehr gut!!!\r\nSie haben alle Spielsteine entfernt!");
    EXPECT_EQ(dialoge.gezeigt[0].platz.art, shell::Platzierung::Art::Zentriert);
    EXPECT_EQ(plattform->soundsPlayed.back(), "TADA.WAV");
    // 140 squared is 19600, and the bonus adds 1000.
    EXPECT_EQ(punkte(), " 20600") << "19600 for the stones and the bonus";
    // The level points start again at 0 in level 2.
    EXPECT_EQ(levelPunkte(), "    0");
    EXPECT_EQ(level(), " 2");
    EXPECT_TRUE(zeigt(1, frmBilder::instance().imgBild[2]));
}

// The fifth level's end runs the best-list check; the entry and the new-game question
// follow.
TEST_F(ZuegeTest, FifthLevelEndsInTheBestListAndANewGame)
{
    bisLevelFuenf(fastEinfarbig());
    // The queued answers are, in order: the level end, "Ja" to the best mark, the name, and "Ja"
    // to a new game. They match gezeigt[0] to gezeigt[3].
    dialoge.bestaetige();
    dialoge.antworte(1);
    dialoge.tippeName("Jana");
    dialoge.antworte(1);
    // The field for the new game is queued before the last move that leads to it.
    naechstesFeld(ohnePaar());
    zug(1);
    ASSERT_EQ(dialoge.gezeigt.size(), 4u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, "\r\nSehr gut!!\r\nSie haben eine neue Bestmarke erreicht.");
    EXPECT_EQ(dialoge.gezeigt[2].art, Art::Beste);
    EXPECT_EQ(dialoge.gezeigt[3].oben, "\r\nDas aktuelle Spiel ist beendet.\r\nMöchten Sie ein "
                                       "neues Spiel beginnen?\"");
    const auto liste = platform::readTextFile(datei("tupfenfeld.txt")).lines;
    EXPECT_EQ(liste[0], "Jana");
    EXPECT_EQ(liste[5], "19321");
    EXPECT_EQ(f().spiel().Level(), 1);
    EXPECT_EQ(punkte(), "     0");
    EXPECT_FALSE(f().cmdSchalt[1]->isVisible());
    EXPECT_TRUE(f().lblSumme->text().isEmpty());
    EXPECT_FALSE(u->beendet());
}

TEST_F(ZuegeTest, NeinToTheBestMarkEntersNothingAndNeinThenEnds)
{
    bisLevelFuenf(fastEinfarbig());
    dialoge.bestaetige();
    dialoge.antworte(2);
    dialoge.antworte(3);
    zug(1);
    ASSERT_EQ(dialoge.gezeigt.size(), 3u);
    EXPECT_EQ(dialoge.gezeigt[2].art, Art::Frage) << "no best-players window";
    // The list keeps its standard first entry because "Nein" entered nothing.
    EXPECT_EQ(platform::readTextFile(datei("tupfenfeld.txt")).lines[0], "Niemand");
    EXPECT_TRUE(u->beendet()) << "without the quit question";
    EXPECT_EQ(f().spiel().feld().SteineZaehlen(), 1) << "the stones stay at the fifth level";
}

TEST_F(ZuegeTest, LowScoreIsRefusedWithoutSound)
{
    // The fifth level holds a single pair, so the total is 4 points, below the lowest standard
    // score of 3800.
    bisLevelFuenf(einZug());
    dialoge.bestaetige();
    dialoge.bestaetige();
    dialoge.antworte(2);
    // The sounds are cleared so the check shows that the refusal plays none of its own.
    plattform->soundsPlayed.clear();
    zug(1);
    ASSERT_EQ(dialoge.gezeigt.size(), 3u);
    EXPECT_EQ(dialoge.gezeigt[1].oben,
              "\r\nEin Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!");
    EXPECT_EQ(dialoge.gezeigt[1].unten, "\r\nMehr Erfolg beim nächsten Spiel.");
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"WHOOSH.WAV"});
    EXPECT_TRUE(u->beendet());
}

TEST_F(ZuegeTest, EmptiedFifthLevelEndsTheGameAfterTheBonus)
{
    bisLevelFuenf(einfarbig());
    dialoge.bestaetige();
    dialoge.antworte(2);
    dialoge.antworte(2);
    zug(1);
    ASSERT_EQ(dialoge.gezeigt.size(), 3u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, "\r\nSehr gut!!\r\nSie haben eine neue Bestmarke erreicht.");
    EXPECT_EQ(punkte(), " 20600");
    // No random numbers are left unused, so nothing was dealt after the fifth level.
    EXPECT_EQ(zufall.remaining(), 0u) << "no sixth field";
}

TEST_F(ZuegeTest, TotalsBeyondFiveDigitsAndLevelPointsBeyondFourShowWhole)
{
    neuesSpiel(einfarbig());
    // Each of levels 1 to 4 is emptied in one click, with the next field queued before the move.
    for (int level = 1; level <= 4; ++level) {
        dialoge.bestaetige();
        naechstesFeld(einfarbig());
        zug(1);
    }
    dialoge.bestaetige();
    dialoge.antworte(2);
    dialoge.antworte(2);
    zug(1);
    // Five emptied fields at 20600 each give 103000, which fills all six places.
    EXPECT_EQ(punkte(), "103000");
    EXPECT_EQ(levelPunkte(), "19600");
    EXPECT_EQ(level(), " 5");
    EXPECT_TRUE(u->beendet());
}

} // namespace
