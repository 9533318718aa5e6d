/*
 * Drives the whole Kartenberg window through its widgets, with scripted dialogs and a scripted
 * platform. Covers start-up and reading the statistics file, won and lost rounds, the new-game and
 * quit questions, saves that merge with another copy's or fail, card sets changing size and place,
 * and the statistics window. dialoge takes its answers before the action that shows a dialog and
 * records every dialog shown; lies reads the statistics file back.
 */
#include "FensterFixture.h"

#include "cards/testing/BildOrt.h"
#include "cards/ui/frmStatistik.h"
#include "kartenberg/rules/Texte.h"
#include "kartenberg/ui/Texte.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using namespace kartenberg;
using namespace kartenberg::test;
using R = cards::Rank;
using shell::ScriptedDialoge;

namespace {

// Starts nothing in SetUp, so each test can set up the platform before calling starten.
class Start : public FensterFixture {};

TEST_F(Start, AFreshStartWritesTheStatisticsFileAndShowsNoMessage)
{
    starten();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    // A missing file is written at once with both counts at 0, one per line, each ending in CR LF.
    EXPECT_EQ(lies(), "0\r\n0\r\n");
    EXPECT_EQ(f().windowTitle(), "Kartenberg Vers.: 3.1.1");
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"TADA.WAV"});
    EXPECT_EQ(f().lblMelde->text().toStdString(), texte::KlickenSieAufNeu);
    for (int i = 1; i <= kDreieckPlaetze; ++i) {
        EXPECT_EQ(bildVon(f().imgSpiel[static_cast<std::size_t>(i)]), cards::PictureId::shadow());
        EXPECT_FALSE(f().imgMarkiert[static_cast<std::size_t>(i)]->isVisibleTo(&f()));
    }
    // Markers sit 400 twips right of and below their place. Place 1 gives 5030 + 400 and 100 +
    // 400. Place 28, sixth after row 7's first place 22, gives 1800 + 6 * 1100 + 400 = 8800 and
    // 2820 + 400.
    EXPECT_EQ(f().imgMarkiert[1]->pos(), QPoint(shell::tw(5430), shell::tw(500)));
    EXPECT_EQ(f().imgMarkiert[28]->pos(), QPoint(shell::tw(8800), shell::tw(3220)));
    // Before the first round the waste places show nothing and the triangle shows only shadows.
    EXPECT_EQ(bildVon(f().imgOffen1), cards::PictureId::empty());
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_EQ(f().spiel().Kartensatz(), 1);
}

// Without a sound card the Sound menu is off; nothing plays, whatever the switch says.
TEST_F(Start, WithoutASoundCardTheSoundMenuIsOffAndNothingPlays)
{
    plattform->setAudioOutputs(0);
    starten();
    EXPECT_FALSE(f().mnuSound->isEnabled());
    // Only the menu is disabled; the stored sound switch keeps its value.
    EXPECT_TRUE(u->SoundAn) << "the switch stays as it was";
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

TEST_F(Start, WithoutADataHomeTheFileLiesInTheProgramFolderAndNothingIsSaid)
{
    plattform->setDataHome(std::nullopt);
    starten();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_TRUE(std::filesystem::exists(programm.file("kartenberg.txt")));
}

TEST_F(Start, AFailedDataFolderIsReportedThenTheFileCannotBeReadAndTheGameRuns)
{
    plattform->setFolderCreationFails(true);
    // Two confirmations are queued: one for the folder failure and one for the read failure that
    // follows it.
    dialoge.bestaetige();
    dialoge.bestaetige();
    starten();
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nDas Anlegen des Ordners für die Daten ist fehlgeschlagen!");
    EXPECT_EQ(dialoge.gezeigt[1].oben, LeseFehler);
    EXPECT_EQ(f().spiel().Statistik().AnzahlGewonnen, 0);
    EXPECT_TRUE(f().isVisible());
}

struct DateiFall {
    std::string inhalt;
    bool gelesen;
    cards::StatistikZaehler zaehler;
};

class StatistikDateiLesen : public FensterFixture,
                            public ::testing::WithParamInterface<DateiFall> {};

TEST_P(StatistikDateiLesen, ReadsTwoCountsOrReportsAndKeepsZero)
{
    startenMit(GetParam().inhalt, GetParam().gelesen);
    EXPECT_EQ(f().spiel().Statistik().AnzahlGewonnen, GetParam().zaehler.AnzahlGewonnen);
    EXPECT_EQ(f().spiel().Statistik().AnzahlVerloren, GetParam().zaehler.AnzahlVerloren);
    lesefehlerGemeldet(GetParam().gelesen, "\r\nFehler beim Lesen der Daten");
    if (!GetParam().gelesen) {
        EXPECT_EQ(lies(), GetParam().inhalt); // the damaged file is left as it was
    }
}

// A readable file gives its first two counts, even when they are comma-separated on one line. A
// single value, an empty file, a non-number or a negative count leaves both counts at 0 and
// reports the read failure.
INSTANTIATE_TEST_SUITE_P(Dateien, StatistikDateiLesen,
                         ::testing::Values(DateiFall{"3\r\n40000\r\n", true, {3, 40000}},
                                           DateiFall{"7,2\r\n", true, {7, 2}},
                                           DateiFall{"5\r\n", false, {}}, DateiFall{"", false, {}},
                                           DateiFall{"abc\r\n1\r\n", false, {}},
                                           DateiFall{"1\r\n-4\r\n", false, {}}));

class Spielen : public FensterFixture {
protected:
    void SetUp() override
    {
        FensterFixture::SetUp();
        starten();
        // The start sound is cleared so that each test sees only the sounds its own steps play.
        plattform->soundsPlayed.clear();
    }
};

TEST_F(Spielen, AWholeGameByMouseWonAtTheTopCard)
{
    geben(raeumbaresDreieck(kreuz(R::Koenig)));
    EXPECT_FALSE(f().lblStart->isVisibleTo(&f()));
    EXPECT_FALSE(f().Timer1->isActive());
    // Counter 2 is the talon, holding 24 after 28 of 52 cards are dealt; counter 4 is the discard
    // pile and counter 0 the marked value. The two-character counters pad with a leading space.
    EXPECT_EQ(zaehler(2), "24");
    EXPECT_EQ(zaehler(4), " 0");
    klickPlatz(22);
    EXPECT_TRUE(f().imgMarkiert[22]->isVisibleTo(&f()));
    EXPECT_EQ(zaehler(0), " 1");
    klickPlatz(24); // Zwei: not 13
    // The As (1) on 22 and the Zwei on 24 miss 13, so 22 stays marked and 24 does not.
    EXPECT_EQ(f().lblMelde->text().toStdString(), "1  + 2  ergibt nicht 13 !");
    // The Dame on 23 completes 1 + 12. The discard pile shows it as the pair's second card, and
    // the value counter blanks.
    klickPlatz(23);
    EXPECT_FALSE(f().imgSpiel[22]->isVisibleTo(&f()));
    EXPECT_EQ(bildVon(f().imgAblage), cards::PictureId::face(1, karo(R::Dame)));
    EXPECT_EQ(zaehler(4), " 2");
    EXPECT_EQ(zaehler(0), "  ");
    // raeumen's clicks on the emptied 22 and 23 do nothing, and its other 25 places bring the pile
    // to 27.
    raeumen();
    EXPECT_EQ(zaehler(4), "27");
    // Answer 1 accepts the new game offered after the win.
    dialoge.antworte(1);
    klickPlatz(1);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nGratulation\r\nDie Patience ist aufgegangen.");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\nMöchten Sie ein neues Spiel beginnen?");
    // The win was saved before the next round, as 1 won and 0 lost.
    EXPECT_EQ(lies(), "1\r\n0\r\n");
    EXPECT_EQ(plattform->soundsPlayed.back(), "TADA.WAV");
    // The new round is dealt, and the cancel after the King shows in black.
    EXPECT_TRUE(f().imgSpiel[1]->isVisibleTo(&f()));
    EXPECT_EQ(zaehler(4), " 0");
    EXPECT_EQ(f().lblMelde->text().toStdString(), texte::KeineMarkiert);
    EXPECT_FALSE(u->beendet());
}

TEST_F(Spielen, DecliningAnotherGameAfterAWinEndsWithoutAQuestion)
{
    geben(raeumbaresDreieck(kreuz(R::Koenig)));
    raeumen();
    // Answer 2 declines, and the program ends without the quit question, so only the win dialog
    // shows.
    dialoge.antworte(2);
    klickPlatz(1);
    EXPECT_TRUE(u->beendet());
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(lies(), "1\r\n0\r\n");
}

TEST_F(Spielen, TheThirdRunOutOfTheTalonLosesAndIsSaved)
{
    geben({});
    // Nothing is paired or bound, so each recycle returns all 24 talon cards.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        for (int i = 0; i < 24; ++i) {
            klick(f().imgStapel);
        }
        // The talon is empty after 24 turns: the first circle shape shows, and the next click
        // recycles.
        EXPECT_TRUE(f().Shape1[0]->isVisibleTo(&f()));
        EXPECT_EQ(zaehler(2), " 0");
        klick(f().imgStapel); // recycle
        EXPECT_EQ(zaehler(2), "24");
    }
    // In the third pass, 23 turns ask nothing; the 24th empties the talon a third time and loses
    // the round.
    for (int i = 0; i < 23; ++i) {
        klick(f().imgStapel);
    }
    EXPECT_TRUE(dialoge.gezeigt.empty());
    dialoge.antworte(1);
    klick(f().imgStapel);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(
        dialoge.gezeigt[0].oben,
        "Die Spielrunde ist beendet, \r\ndie Patience nicht aufgegangen.\r\nLeider verloren.");
    EXPECT_EQ(lies(), "0\r\n1\r\n");
    EXPECT_EQ(plattform->soundsPlayed.back(), "FEHLER.WAV");
    EXPECT_FALSE(f().Shape1[1]->isVisibleTo(&f())); // a new round was dealt
    EXPECT_EQ(zaehler(2), "24");
}

TEST_F(Spielen, TalonClicksBeforeTheFirstRoundChangeNothing)
{
    // keinSpiel_ makes every click before the first deal do nothing, so no loss is counted.
    for (int i = 0; i < 80; ++i) {
        klick(f().imgStapel);
    }
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(lies(), "0\r\n0\r\n");
    EXPECT_EQ(bildVon(f().imgOffen1), cards::PictureId::empty());
    EXPECT_EQ(bildVon(f().imgStapel), cards::PictureId::shadow());
}

TEST_F(Spielen, ANewGameDuringARoundCountsItAsLostOnlyOnJa)
{
    schreibe("3\r\n5\r\n");
    // The game takes the file's counts, as start-up would have read them.
    f().statistikUebernehmen({3, 5});
    geben({});
    klick(f().imgStapel);
    // Answers 2 and 3 keep the running round, with one card turned and 23 left in the talon.
    for (int antwort : {2, 3}) {
        dialoge.antworte(antwort);
        f().mnuSpiel[1]->trigger();
        EXPECT_EQ(f().spiel().TalonAnzahl(), 23);
    }
    dialoge.antworte(1);
    f().cmdNeu->click();
    EXPECT_EQ(dialoge.gezeigt.size(), 3u);
    EXPECT_EQ(dialoge.gezeigt[2].unten,
              "Wenn Sie sich für »Ja« entscheiden,\r\nwird dieses Spiel als verloren bewertet.");
    // Only the yes counts the round as lost, so 5 becomes 6; the new round holds 24 again.
    EXPECT_EQ(lies(), "3\r\n6\r\n");
    EXPECT_EQ(f().spiel().TalonAnzahl(), 24);
}

// Another running copy saved its games meanwhile: they stay, and this one's is added.
TEST_F(Spielen, AnotherCopysGamesStayInTheFile)
{
    schreibe("3\r\n5\r\n");
    f().statistikUebernehmen({3, 5});
    geben({});
    klick(f().imgStapel);
    // Another copy writes 4 and 9 in the meantime. This copy has counted one loss since reading 5,
    // so the save gives 4 and 9 + 1.
    schreibe("4\r\n9\r\n");
    dialoge.antworte(1);
    f().cmdNeu->click();
    EXPECT_EQ(lies(), "4\r\n10\r\n");
    EXPECT_EQ(f().spiel().Statistik().AnzahlVerloren, 10);
}

// The file cannot grow past its first bytes: the save fails and the old file stays whole.
TEST_F(Spielen, AFailedSaveIsReportedKeepsTheOldFileAndTheGameGoesOn)
{
    schreibe("12345\r\n6\r\n");
    f().statistikUebernehmen({12345, 6});
    geben({});
    klick(f().imgStapel);
    dialoge.antworte(1);
    dialoge.bestaetige();
    // The save fails, so the in-game count is 7 while the file keeps 6; the new round is still
    // dealt.
    neuOhnePlatz(4);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, SchreibFehler);
    EXPECT_EQ(dialoge.gezeigt[1].unten, "\r\nFehler beim Speichern der Daten");
    EXPECT_EQ(lies(), "12345\r\n6\r\n");
    EXPECT_EQ(f().spiel().Statistik().AnzahlVerloren, 7);
    EXPECT_EQ(f().spiel().TalonAnzahl(), 24);
}

// The abandoned round's failed save is reported over that round: the talon still holds
// 23 and the turned card lies on waste 1; the new round is dealt once the message has closed.
TEST_F(Spielen, AFailedSaveOfAnAbandonedRoundShowsBeforeTheNewRound)
{
    geben({});
    klick(f().imgStapel);
    const auto gedreht = bildVon(f().imgOffen1);
    ASSERT_NE(gedreht, cards::PictureId::shadow());
    dialoge.antworte(1);
    dialoge.bestaetige();
    std::vector<std::string> talon; // the talon counter as each window opens
    std::vector<std::optional<cards::PictureId>> offen1;
    // Records the talon counter and waste 1 each time a dialog opens, so both the question and the
    // error message are checked against the abandoned round.
    dialoge.beimOeffnen = [&] {
        talon.push_back(zaehler(2));
        offen1.push_back(bildVon(f().imgOffen1));
    };
    neuOhnePlatz(3);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, SchreibFehler);
    EXPECT_EQ(talon, (std::vector<std::string>{"23", "23"}));
    EXPECT_EQ(offen1, (std::vector<std::optional<cards::PictureId>>{gedreht, gedreht}));
    EXPECT_EQ(zaehler(2), "24");
    // Once the error has closed, the new round is on the table: talon at 24 and waste 1 back to
    // the shadow.
    EXPECT_EQ(bildVon(f().imgOffen1), cards::PictureId::shadow());
    EXPECT_EQ(f().lblMelde->text().toStdString(), texte::NeuesSpiel);
}

TEST_F(Spielen, TheCardSetChangesInTheMiddleOfARound)
{
    geben(raeumbaresDreieck(kreuz(R::Koenig)));
    klickPlatz(22);
    klickPlatz(23);
    // Set 2 redraws every picture: the triangle card, the discard pile's Dame from the removed
    // pair and the talon back, while the emptied place 22 stays hidden.
    f().KartenbilderSetzen(2);
    EXPECT_EQ(bildVon(f().imgSpiel[24]), cards::PictureId::face(2, karo(R::Zwei)));
    EXPECT_EQ(bildVon(f().imgAblage), cards::PictureId::face(2, karo(R::Dame)));
    EXPECT_EQ(bildVon(f().imgStapel), cards::PictureId::back(2));
    EXPECT_FALSE(f().imgSpiel[22]->isVisibleTo(&f()));
}

// Every card place takes the size of the set's cards, so that set 3's tall cards show
// whole, and at least set 1's, so that its empty card does too.
TEST_F(Spielen, EveryCardPlaceTakesTheSizeOfTheChosenSet)
{
    geben(raeumbaresDreieck(kreuz(R::Koenig)));
    klick(f().imgStapel);
    const auto plaetze = [this] {
        std::vector<QWidget*> p(f().imgSpiel.begin() + 1, f().imgSpiel.end());
        p.insert(p.end(), {f().imgStapel, f().imgOffen1, f().imgOffen2, f().imgAblage});
        return p;
    };
    struct Fall {
        int satz;
        QSize platz, karte;
    };
    // Set 3's cards are 70 by 110, so the places take 71 by 110, keeping set 1's width of 71. Sets
    // 2 and 1 fit their cards exactly.
    for (const Fall& fall : {Fall{3, {71, 110}, {70, 110}}, Fall{2, {71, 96}, {71, 96}},
                             Fall{1, {71, 95}, {71, 95}}}) {
        f().KartenbilderSetzen(fall.satz);
        for (QWidget* platz : plaetze()) {
            EXPECT_EQ(platz->size(), fall.platz) << "set " << fall.satz;
        }
        EXPECT_EQ(f().imgOffen1->pixmap().size(), fall.karte);
    }
}

// Every picture stands at the top left corner of its place in every set: the shadows
// before the first round and on the empty waste, the cards, the backs and the empty card
// a King leaves on waste 2.
class KartenOrte : public Spielen, public ::testing::WithParamInterface<int> {
protected:
    void allesAmPlatz(const char* zustand)
    {
        const QWidget* tisch = f().centralWidget();
        const auto amPlatz = [&](QLabel* platz, int left, int top, const std::string& name) {
            EXPECT_EQ(cards::testing::bildRechteck(platz, tisch),
                      cards::testing::bildSoll(platz, left, top))
                << name << ", set " << GetParam() << ", " << zustand;
        };
        amPlatz(f().imgStapel, 3390, 4830, "imgStapel");
        amPlatz(f().imgOffen1, 4560, 4830, "imgOffen1");
        amPlatz(f().imgOffen2, 5700, 4830, "imgOffen2");
        amPlatz(f().imgAblage, 8910 + 120, 270, "imgAblage");
        for (int i = 1; i <= kDreieckPlaetze; ++i) {
            // The triangle places are checked against the same layout function the game uses.
            const TwipPunkt ort = platzPosition(i);
            amPlatz(f().imgSpiel[static_cast<std::size_t>(i)], ort.x, ort.y,
                    "imgSpiel(" + std::to_string(i) + ")");
        }
    }
};

TEST_P(KartenOrte, EveryPictureStandsAtItsPlace)
{
    f().KartenbilderSetzen(GetParam());
    allesAmPlatz("before the first round");
    std::vector<int> karten = raeumbaresDreieck(kreuz(R::As));
    // After the triangle, the deck turns a King and then a Zwei. Two talon clicks move the King to
    // waste 2, and taking it leaves the empty card there.
    karten.insert(karten.end(), {kreuz(R::Koenig), kreuz(R::Zwei)});
    geben(karten);
    allesAmPlatz("dealt");
    klick(f().imgStapel);
    klick(f().imgStapel);
    klick(f().imgOffen2);
    ASSERT_EQ(bildVon(f().imgOffen2), cards::PictureId::emptyCard());
    allesAmPlatz("a King taken from waste 2");
}

// Runs once for each of the card sets 1 to 3.
INSTANTIATE_TEST_SUITE_P(JederSatz, KartenOrte, ::testing::Values(1, 2, 3));

TEST_F(Spielen, QuittingAsksAndOnlyNeinKeepsTheWindow)
{
    // Answer 2 (Nein) keeps the window. Answer 3 to the question from lblEnde ends the program and
    // leaves the file at 0 and 0.
    dialoge.antworte(2);
    QTest::keyClick(&f(), Qt::Key_Escape);
    EXPECT_FALSE(u->beendet());
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "\r\nSind Sie sicher,\r\ndass Sie das Spiel beenden möchten?");
    dialoge.antworte(3);
    klick(f().lblEnde);
    EXPECT_TRUE(u->beendet());
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(lies(), "0\r\n0\r\n");
}

// A menu closed by Esc, then a click on the table: the next Esc, sent where the keyboard
// sends it, asks the close question.
TEST_F(Spielen, EscAsksAfterAMenuWasClosedWithEsc)
{
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    QMenuBar* leiste = f().menuBar();
    QAction* spiel = leiste->actions().front();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(spiel).center());
    ASSERT_TRUE(spiel->menu()->isVisible());
    QTest::keyClick(spiel->menu(), Qt::Key_Escape);
    ASSERT_FALSE(spiel->menu()->isVisible());
    // The click on a place, made before any round and changing nothing in the game, moves the
    // focus back to the table.
    klickPlatz(1);
    dialoge.antworte(2);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Esc goes to whichever widget now has the focus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(dialoge.gezeigt.size(), 1U);
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "\r\nSind Sie sicher,\r\ndass Sie das Spiel beenden möchten?");
    EXPECT_FALSE(u->beendet());
}

TEST_F(Spielen, TheStatisticsWindowShowsTheCountsAndItsResetIsSaved)
{
    f().statistikUebernehmen({3, 1});
    auto* fenster = statistikOeffnen();
    ASSERT_NE(fenster, nullptr);
    // Lets the window fill its labels before they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster->LabelAnzahl[0]->text(), "3");
    dialoge.antworte(1);
    // A confirmed reset zeroes the counts and saves them, and the window plays BLIP first.
    fenster->lblClear_Click();
    EXPECT_EQ(lies(), "0\r\n0\r\n");
    EXPECT_EQ(f().spiel().Statistik().AnzahlGewonnen, 0);
    EXPECT_EQ(plattform->soundsPlayed.front(), "BLIP.WAV");
}

// The reset's save fails, so the file keeps 50 and 60; the reset still stands, and the next
// save writes it with the game lost after it.
TEST_F(Spielen, AResetWhoseSaveFailedIsWrittenWithTheNextGame)
{
    schreibe("50\r\n60\r\n");
    f().statistikUebernehmen({50, 60});
    // The reset is confirmed but its save fails, so the file stays as it was.
    zuruecksetzenOhnePlatz(3);
    EXPECT_EQ(lies(), "50\r\n60\r\n");
    geben({});
    klick(f().imgStapel);
    dialoge.antworte(1);
    f().cmdNeu->click();
    ASSERT_EQ(dialoge.gezeigt.size(), 3u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, SchreibFehler);
    EXPECT_EQ(dialoge.gezeigt[2].oben, texte::NeuesSpielOben); // and no further failure
    // The next save writes the reset counts with the one loss added: 0 and 1.
    EXPECT_EQ(lies(), "0\r\n1\r\n");
    EXPECT_EQ(f().spiel().Statistik().AnzahlVerloren, 1);
}

} // namespace
