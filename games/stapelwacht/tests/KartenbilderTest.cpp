// The card set: the setting file at start and after a change, the chooser from the
// menu, and the re-skin of the table.
#include "stapelwacht/tests/SpielfeldFixture.h"

#include "cards/testing/BildOrt.h"

#include <QCoreApplication>

#include <filesystem>

using namespace stapelwacht;
using namespace stapelwacht::test;
using cards::PictureId;

namespace {

// Fixture for the main window: it deals a fixed table, opens the chooser through the menu, picks a
// set and checks every picture against one set.
class KartenbilderTest : public SpielfeldFixture {
protected:
    // Bottom row 8, 9, four 4s and four Damen; the open card a 7.
    void geben()
    {
        // Ten cards for the bottom-row places 18 to 27, then the open card.
        SpielfeldFixture::geben({karte(8, 0), karte(9, 0), karte(4, 0), karte(4, 1), karte(4, 2),
                                 karte(4, 3), karte(12, 0), karte(12, 1), karte(12, 2),
                                 karte(12, 3), karte(7, 0)});
    }

    // Opens the chooser from the menu; null when it refused.
    cards::frmKartenWahl* waehler()
    {
        f().mnuKartenbilder->trigger();
        // The chooser is looked up among the window's children, so nullptr means the menu refused
        // to create one.
        return f().findChild<cards::frmKartenWahl*>();
    }

    void waehle(int satz)
    {
        cards::frmKartenWahl* wahl = waehler();
        ASSERT_NE(wahl, nullptr);
        // Selects the option for the set, then confirms with OK.
        klick(wahl->optWahl[static_cast<std::size_t>(satz)]);
        klick(wahl->lblOk);
        // The chooser is deleted through a posted DeferredDelete event; flushing that event lets
        // the next findChild see it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(f().findChild<cards::frmKartenWahl*>(), nullptr) << "the chooser closed";
    }

    void tischIn(int satz)
    {
        // Places before ErsterUntererPlatz must show the set's back, and the bottom-row places
        // each card's face in that set.
        for (int i = 0; i < ErsterUntererPlatz; ++i) {
            EXPECT_EQ(platzBild(i), PictureId::back(satz)) << "place " << i;
        }
        for (int i = ErsterUntererPlatz; i < PlatzAnzahl; ++i) {
            EXPECT_EQ(platzBild(i), PictureId::face(satz, f().spiel().platz(i).karte));
        }
        EXPECT_EQ(bildVon(f().imgTalon), PictureId::back(satz));
        EXPECT_EQ(bildVon(f().imgFrei), PictureId::face(satz, f().spiel().offeneKarte()));
    }
};

TEST_F(KartenbilderTest, FirstStartWritesSetOne)
{
    ASSERT_TRUE(starten());
    // With no setting file, the first start writes set 1 with a CRLF line end.
    EXPECT_EQ(lies("stapelwacht.ini"), "1\r\n");
    EXPECT_EQ(f().Kartensatz(), 1);
}

TEST_F(KartenbilderTest, DamagedSettingFileCountsAsSetOneSilently)
{
    // Non-numbers, a set beyond the choosable ones, an empty file and a negative number all fall
    // back to set 1.
    for (const char* inhalt : {"abc\r\n", "7\r\n", "", "-2\r\n"}) {
        schreibe("stapelwacht.ini", inhalt);
        ASSERT_TRUE(neuStarten());
        EXPECT_EQ(f().Kartensatz(), 1) << inhalt;
        // The damaged file stays as it was, and none of the four contents brings up a dialog.
        EXPECT_EQ(lies("stapelwacht.ini"), inhalt) << "not rewritten";
    }
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(KartenbilderTest, SetThreeFromTheFileDealsInSetThree)
{
    schreibe("stapelwacht.ini", "3\r\n");
    ASSERT_TRUE(starten());
    geben();
    tischIn(3);
    // Set 3's cards are 70 pixels wide, so the rows step by 1150 twips.
    EXPECT_EQ(f().imgKarte[27]->x(), shell::tw(1600 + 9 * 1150));
    cards::frmKartenWahl* wahl = waehler();
    ASSERT_NE(wahl, nullptr);
    EXPECT_EQ(wahl->Wahl(), 3);
    // The chooser opens with the set in use marked as active.
    EXPECT_TRUE(wahl->optWahlaktiv[3]->isVisible());
    wahl->close();
}

TEST_F(KartenbilderTest, ChoosingReskinsTheDealtTableAndSurvivesARestart)
{
    ASSERT_TRUE(starten());
    geben();
    dialoge.antworte(1); // a talon card before any card click still allows the change
    // The open 7 fits the bottom row's 8, so the talon click asks first; the prepared answer lets
    // the scripted 2 turn up.
    ziehe({karte(2, 0)});
    klick(f().imgTalon);
    waehle(2);
    tischIn(2);
    // The re-skin leaves place states alone: place 0 is still face down.
    EXPECT_EQ(f().spiel().platz(0).zustand, PlatzZustand::Verdeckt);
    // The new set is written to the file, so the restart reads it back.
    EXPECT_EQ(lies("stapelwacht.ini"), "2\r\n");

    ASSERT_TRUE(neuStarten());
    EXPECT_EQ(f().Kartensatz(), 2);
}

TEST_F(KartenbilderTest, ChoosingBeforeTheFirstDealKeepsTheFile)
{
    ASSERT_TRUE(starten());
    // Before the first deal the chooser is allowed; set 3 takes effect at the deal, while the file
    // keeps set 1.
    waehle(3);
    EXPECT_EQ(platzBild(0), PictureId::shadow());
    EXPECT_EQ(lies("stapelwacht.ini"), "1\r\n");
    geben();
    tischIn(3);
}

TEST_F(KartenbilderTest, ChooserRefusesAfterTheFirstCardClick)
{
    ASSERT_TRUE(starten());
    geben();
    klickPlatz(3); // face down, yet it counts
    dialoge.bestaetige();
    EXPECT_EQ(waehler(), nullptr);
    // Exactly one notice appears, the refusal, and it comes with the error sound.
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nIn diesem Spiel können die Kartenbilder\r\nnur zu "
                                       "Beginn jeder Spielrunde gewählt werden!");
    // The refusal notice is placed 1000 twips to the left.
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, -1000);
    EXPECT_EQ(plattform->soundsPlayed.back(), "FEHLER.WAV");
    // After the refusal every picture stays in set 1.
    tischIn(1);
}

TEST_F(KartenbilderTest, FailedWriteIsReportedAndTheSetStaysInUse)
{
    // A directory at the setting file's path makes both reading and writing the file fail.
    std::filesystem::create_directories(datei("stapelwacht.ini"));
    ASSERT_TRUE(starten());
    EXPECT_TRUE(dialoge.gezeigt.empty()) << "an unreadable file is set 1, silently";
    geben();
    dialoge.bestaetige();
    waehle(2);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nDas Schreiben der Daten für die Kartenkennung ist fehlgeschlagen!");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\nFehler beim Schreiben");
    EXPECT_EQ(plattform->soundsPlayed.back(), "FEHLER.WAV");
    // Even though the write failed, the chosen set stays in use and the table shows it.
    EXPECT_EQ(f().Kartensatz(), 2);
    tischIn(2);
}

// Every picture stands at the top left corner of its place in every set: the shadows
// before the first deal, then the backs and faces, the rows stepped by the width of
// place 0's picture.
class KartenOrte : public KartenbilderTest, public ::testing::WithParamInterface<int> {
protected:
    // Compares each picture's rectangle, taken relative to the central widget, with where it
    // should stand for the given place width.
    void allesAmPlatz(int platzBreite, const char* zustand)
    {
        const QWidget* tisch = f().centralWidget();
        const auto amPlatz = [&](QLabel* platz, TwipPunkt ort, const std::string& name) {
            EXPECT_EQ(cards::testing::bildRechteck(platz, tisch),
                      cards::testing::bildSoll(platz, ort.links, ort.oben))
                << name << ", set " << GetParam() << ", " << zustand;
        };
        // Talon and open pile stand at fixed twip spots whatever the set.
        amPlatz(f().imgTalon, {3270, 3870}, "imgTalon");
        amPlatz(f().imgFrei, {4380, 3870}, "imgFrei");
        for (int i = 0; i < PlatzAnzahl; ++i) {
            amPlatz(f().imgKarte[static_cast<std::size_t>(i)], KartenPlatzPosition(i, platzBreite),
                    "imgKarte(" + std::to_string(i) + ")");
        }
    }
};

TEST_P(KartenOrte, EveryPictureStandsAtItsPlace)
{
    // The set is written before the start, so the start reads it.
    schreibe("stapelwacht.ini", std::to_string(GetParam()) + "\r\n");
    ASSERT_TRUE(starten());
    allesAmPlatz(PlatzBreite, "before the first deal");
    geben();
    // Before the deal every set uses PlatzBreite; once the table is dealt, set 3's narrower cards
    // place the rows for a width of 1050.
    allesAmPlatz(GetParam() == 3 ? 1050 : PlatzBreite, "dealt");
}

// Runs the placement check once for each of the sets 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(JederSatz, KartenOrte, ::testing::Values(1, 2, 3));

} // namespace
