/*
 * Drives the main window through GevierttanzFixture and checks what the player sees and what is
 * kept: card pictures and where they stand, counters, timers, captions, the message windows shown,
 * the sounds played and the statistics file read back with lies(). Tests act by clicks, by menu
 * actions and by calling Timer1_Timer directly. The dialoge double gets its answers before each
 * window opens, and its beimOeffnen hook samples the table while a window is open. Fenster leaves
 * the start to each test, while Spielen starts the window first.
 */
#include "GevierttanzFixture.h"

#include "cards/testing/BildOrt.h"
#include "cards/ui/CardPictureStore.h"
#include "cards/ui/frmStatistik.h"
#include "gevierttanz/ui/Texte.h"
#include "shell/testing/ZiffernLeser.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

using namespace gevierttanz;
using namespace gevierttanz::test;

namespace {

// There is no start here, so a test can lay down a statistics file first and then start with
// starten or startenMit.
class Fenster : public GevierttanzFixture {};

TEST_F(Fenster, AFreshStartWritesItsFileSaysNothingAndShowsTheTableInSetOne)
{
    starten();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    // The fresh start writes zero won, zero lost and card set 1, each line ended by CR LF.
    EXPECT_EQ(lies(), "0\r\n0\r\n1\r\n");
    EXPECT_EQ(f().windowTitle(), "Gevierttanz Vers.: 3.1.1");
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"START.WAV"});
    for (int p = 0; p < kPlaetze; ++p) {
        EXPECT_EQ(bildVon(f().imgKarte[static_cast<std::size_t>(p)]), PictureId::shadow());
    }
    EXPECT_EQ(f().imgKarte[0]->pos(), QPoint(shell::tw(3960), shell::tw(180)));
    // Place 19 is column 4, row 3: x = 3960 + 4 * 1115 = 8420 and y = 180 + 3 * 1675 = 5205 twips,
    // as platzPosition gives.
    EXPECT_EQ(f().imgKarte[19]->pos(), QPoint(shell::tw(8420), shell::tw(5205)));
    EXPECT_EQ(bildVon(f().imgTalon), PictureId::back(1));
    // Kreuz's foundation starts at 39. As 39 is a multiple of 13, its picture is card 39 + 13 =
    // 52, its ace.
    EXPECT_EQ(bildVon(f().imgAblage[3]), PictureId::face(1, 52));
    EXPECT_EQ(bildVon(f().imgDazwischen), PictureId::shadow());
    // No counts are shown before the first deal, so the stock counter is blank.
    EXPECT_EQ(zaehler(2), "  ");
    EXPECT_TRUE(f().Timer3->isActive());
    EXPECT_FALSE(f().Timer1->isActive());
    EXPECT_TRUE(f().lblStart->isVisibleTo(&f()));
    EXPECT_TRUE(f().Label2->isVisibleTo(&f()));
}

// Holds one file content, whether reading it counts as success, and the won, lost and set values
// then expected.
struct DateiFall {
    std::string inhalt;
    bool gelesen;
    std::array<int, 3> stand;
};

class StatistikDatei : public Fenster, public ::testing::WithParamInterface<DateiFall> {};

TEST_P(StatistikDatei, ReadsCountsAndSetOrReportsAndStartsWithSetOne)
{
    startenMit(GetParam().inhalt, GetParam().gelesen);
    const auto& s = GetParam().stand;
    EXPECT_EQ(f().spiel().Statistik().AnzahlGewonnen, s[0]);
    EXPECT_EQ(f().spiel().Statistik().AnzahlVerloren, s[1]);
    EXPECT_EQ(f().spiel().Kartensatz(), s[2]);
    EXPECT_EQ(bildVon(f().imgTalon), PictureId::back(s[2]));
    // Foundation 0 starts at 0, so its ace picture is card 13, drawn in the set read from the
    // file.
    EXPECT_EQ(bildVon(f().imgAblage[0]), PictureId::face(s[2], 13));
    lesefehlerGemeldet(GetParam().gelesen, "Fehlerbeschreibung: \r\nFehler beim Lesen einer Datei");
    if (!GetParam().gelesen) {
        EXPECT_EQ(plattform->soundsPlayed.front(), "FEHLER.WAV");
    }
    EXPECT_EQ(lies(), GetParam().inhalt); // read only; the next save replaces it
}

// A comma also separates values, and a set of 9 falls back to 1. Two values, no value or letters
// fail the read and leave zeros with set 1.
INSTANTIATE_TEST_SUITE_P(Dateien, StatistikDatei,
                         ::testing::Values(DateiFall{"5\r\n7\r\n3\r\n", true, {5, 7, 3}},
                                           DateiFall{"5,7\r\n2\r\n", true, {5, 7, 2}},
                                           DateiFall{"5\r\n7\r\n9\r\n", true, {5, 7, 1}},
                                           DateiFall{"5\r\n7\r\n", false, {0, 0, 1}},
                                           DateiFall{"", false, {0, 0, 1}},
                                           DateiFall{"a\r\nb\r\nc\r\n", false, {0, 0, 1}}));

// Every test of this fixture begins from a started window with no game dealt.
class Spielen : public Fenster {
protected:
    void SetUp() override
    {
        Fenster::SetUp();
        starten();
    }
};

TEST_F(Spielen, TheDealShowsTheCardsAndCountersAndStopsTheArrow)
{
    geben(sperrigesTableau());
    EXPECT_EQ(bildVon(f().imgKarte[0]), PictureId::face(1, karte(S::Karo, R::Fuenf)));
    EXPECT_EQ(bildVon(f().imgDazwischen), PictureId::face(1, karte(S::Karo, R::Zwei)));
    // Twenty tableau cards, one waste card and the four aces make 25 drawn, so the stock shows 52
    // - 25 = 27.
    EXPECT_EQ(zaehler(2), "27");
    EXPECT_EQ(zaehler(0), " 1");
    EXPECT_FALSE(f().Timer3->isActive());
    EXPECT_TRUE(f().imgStart->pixmap().isNull());
    EXPECT_FALSE(f().lblStart->isVisibleTo(&f()));
    EXPECT_FALSE(f().Label2->isVisibleTo(&f()));
    EXPECT_EQ(f().cmdStart->text(), "Neues &Spiel");
    EXPECT_EQ(f().mnuSpiel[1]->text(), "Neues &Spiel");
    EXPECT_EQ(plattform->soundsPlayed.back(), "WHOOSH.WAV");
    // Drawing on to 43 leaves 9 in the stock, right-aligned in two characters.
    while (f().spiel().AnzahlGezogen() < 43) {
        klick(f().imgTalon);
    }
    EXPECT_EQ(zaehler(2), " 9");
}

// Every card place takes the size of the set's cards, so that set 3's tall cards show
// whole, and at least set 1's, whose shadow every set shows.
TEST_F(Spielen, EveryCardPlaceTakesTheSizeOfTheChosenSet)
{
    geben(sperrigesTableau());
    std::vector<QWidget*> plaetze(f().imgKarte.begin(), f().imgKarte.end());
    plaetze.insert(plaetze.end(), f().imgAblage.begin(), f().imgAblage.end());
    plaetze.insert(plaetze.end(), {f().imgTalon, f().imgDazwischen});
    struct Fall {
        int satz;
        QSize platz, karte;
    };
    // Set 3's card is 70 wide, yet its place keeps 71, the width of set 1's shadow. The heights
    // follow the set.
    for (const Fall& fall : {Fall{3, {71, 110}, {70, 110}}, Fall{2, {71, 96}, {71, 96}},
                             Fall{1, {71, 95}, {71, 95}}}) {
        f().KartenbilderSetzen(fall.satz);
        for (QWidget* platz : plaetze) {
            EXPECT_EQ(platz->size(), fall.platz) << "set " << fall.satz;
        }
        EXPECT_EQ(f().imgKarte[0]->pixmap().size(), fall.karte);
    }
}

// Every picture stands at the top left corner of its place in every set: the shadows
// before the first deal, the cards, the aces and the back.
class KartenOrte : public Spielen, public ::testing::WithParamInterface<int> {
protected:
    void allesAmPlatz(const char* zustand)
    {
        const QWidget* tisch = f().centralWidget();
        // Compares where the picture lies on the table with where bildSoll puts a picture at that
        // twip corner, and names the place, set and stage on failure.
        const auto amPlatz = [&](QLabel* platz, QPoint ort, const std::string& name) {
            EXPECT_EQ(cards::testing::bildRechteck(platz, tisch),
                      cards::testing::bildSoll(platz, ort.x(), ort.y()))
                << name << ", set " << GetParam() << ", " << zustand;
        };
        amPlatz(f().imgTalon, {1560, 930}, "imgTalon");
        amPlatz(f().imgDazwischen, {2730, 930}, "imgDazwischen");
        const QPoint fundamente[] = {{2700, 2760}, {2700, 4470}, {9750, 2700}, {9810, 4500}};
        for (std::size_t s = 0; s < f().imgAblage.size(); ++s) {
            amPlatz(f().imgAblage[s], fundamente[s], "imgAblage(" + std::to_string(s) + ")");
        }
        for (int i = 0; i < kPlaetze; ++i) {
            // The tableau corners come from platzPosition itself, so the window and the rules are
            // held to one formula.
            const TwipPunkt ort = platzPosition(i);
            amPlatz(f().imgKarte[static_cast<std::size_t>(i)], {ort.x, ort.y},
                    "imgKarte(" + std::to_string(i) + ")");
        }
    }
};

TEST_P(KartenOrte, EveryPictureStandsAtItsPlace)
{
    f().KartenbilderSetzen(GetParam());
    // Before the deal, the tableau places and the waste show the shadow, which must stand at the
    // same corner.
    allesAmPlatz("before the first deal");
    geben(sperrigesTableau());
    allesAmPlatz("dealt");
}

INSTANTIATE_TEST_SUITE_P(JederSatz, KartenOrte, ::testing::Values(1, 2, 3));

TEST_F(Spielen, AWholeGameByMouseIsWonCountedAndSaved)
{
    geben(aufgehend());
    // Queues the confirmation of the win message before play starts.
    dialoge.bestaetige();
    ausspielen();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "Sehr gut!!\r\nDie Patience ist aufgegangen.");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "Gratulation");
    // One win is counted and saved with set 1.
    EXPECT_EQ(lies(), "1\r\n0\r\n1\r\n");
    EXPECT_EQ(plattform->soundsPlayed.back(), "TADA.WAV");
    EXPECT_EQ(zaehler(2), " 0");
    // After the win every card has been drawn and the waste is empty, so both counters show 0.
    EXPECT_EQ(zaehler(0), " 0");
    EXPECT_TRUE(f().Timer3->isActive());
    EXPECT_TRUE(f().lblStart->isVisibleTo(&f()));
    EXPECT_EQ(bildVon(f().imgTalon), PictureId::empty());
    // Cards still fit after the message; they move without a second one.
    for (int p = 0; p < kPlaetze; ++p) {
        klickPlatz(p);
    }
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(lies(), "1\r\n0\r\n1\r\n");
}

TEST_F(Spielen, ALostGameShowsItsMessageAndTheEmptyWaste)
{
    geben(sperrigesTableau());
    dialoge.bestaetige();
    std::optional<PictureId> waehrendDerMeldung;
    bool startWaehrendDerMeldung = true;
    // Runs while the loss message is open and samples the waste and whether the start prompt or
    // its arrow timer is already back.
    dialoge.beimOeffnen = [&] {
        waehrendDerMeldung = bildVon(f().imgDazwischen);
        startWaehrendDerMeldung = f().lblStart->isVisibleTo(&f()) || f().Timer3->isActive();
    };
    ausspielen();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nKein weiterer Zug mehr möglich!");
    // The waste shows its top card while the message is open, and nothing after it; the
    // start prompt and its arrow come back only after it.
    EXPECT_EQ(waehrendDerMeldung, PictureId::face(1, f().spiel().lstKarten().back()));
    EXPECT_FALSE(startWaehrendDerMeldung);
    EXPECT_TRUE(f().lblStart->isVisibleTo(&f()));
    EXPECT_TRUE(f().Timer3->isActive());
    EXPECT_EQ(f().cmdStart->text(), "Neues &Spiel");
    // The loss message is placed with a horizontal offset of -1000 twips.
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, -1000);
    EXPECT_EQ(bildVon(f().imgDazwischen), PictureId::empty());
    // Exactly one loss is counted and saved.
    EXPECT_EQ(lies(), "0\r\n1\r\n1\r\n");
    EXPECT_TRUE(f().Shape1->isVisibleTo(&f()));
}

TEST_F(Spielen, ANewGameAsksAndOnlyJaCountsTheRunningGameAsLost)
{
    std::vector<int> karten = sperrigesTableau();
    // Herz Zwei on place 0 fits its foundation at once, so the click below starts the refill delay
    // and Timer1.
    karten[0] = karte(S::Herz, R::Zwei);
    geben(karten);
    klickPlatz(0);
    ASSERT_TRUE(f().Timer1->isActive());
    // Answer 2, which the checks below treat as Nein: nothing is counted or saved.
    dialoge.antworte(2);
    klick(f().lblNeu);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "Sind Sie sicher,\r\ndass Sie ein neues Spiel beginnen möchten?");
    EXPECT_EQ(plattform->soundsPlayed.back(), "FRAGE.WAV");
    EXPECT_EQ(lies(), "0\r\n0\r\n1\r\n");
    EXPECT_TRUE(f().Timer1->isActive()); // the refill still waits after Nein
    // This time the answer is Ja, given through the menu entry instead of lblNeu.
    dialoge.antworte(1);
    f().mnuSpiel[1]->trigger();
    EXPECT_EQ(lies(), "0\r\n1\r\n1\r\n");
    EXPECT_FALSE(f().Timer1->isActive()); // the old game's refill is dropped
    EXPECT_EQ(zaehler(2), "27");
}

// Another running copy saved its games meanwhile: they stay, and this one's is added.
TEST_F(Spielen, AnotherCopysGamesStayInTheFile)
{
    std::vector<int> karten = sperrigesTableau();
    karten[0] = karte(S::Herz, R::Zwei);
    geben(karten);
    // The file now holds another copy's 5 won, 7 lost and set 3.
    schreibe("5\r\n7\r\n3\r\n");
    dialoge.antworte(1);
    klick(f().lblNeu);
    // The counts are merged: the 5 won are kept, 7 + 1 = 8 lost, and this copy's set 1 replaces
    // set 3.
    EXPECT_EQ(lies(), "5\r\n8\r\n1\r\n");
}

TEST_F(Spielen, TheRefillRunsByTheTimersTickAndTheHourglassShowsMeanwhile)
{
    std::vector<int> karten = sperrigesTableau();
    // Pik Zwei on place 4 fits at once and leaves the place waiting.
    karten[4] = karte(S::Pik, R::Zwei);
    geben(karten);
    klickPlatz(4);
    EXPECT_EQ(bildVon(f().imgKarte[4]), PictureId::shadow());
    EXPECT_EQ(f().Timer1->interval(), kVerzoegerung);
    EXPECT_EQ(f().cursor().shape(), Qt::WaitCursor);
    // Called directly, as the timer would after 400 ms. The waiting place takes the waste's top
    // card, the dealt Karo Zwei, and the emptied waste shows the shadow while the stock still
    // holds cards.
    f().Timer1_Timer();
    EXPECT_EQ(bildVon(f().imgKarte[4]), PictureId::face(1, karte(S::Karo, R::Zwei)));
    EXPECT_EQ(bildVon(f().imgDazwischen), PictureId::shadow());
    EXPECT_EQ(f().cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(f().Timer1->isActive());
}

// No refill and so no end of a game can happen behind the statistics window or the
// chooser: the delay holds until they are gone.
TEST_F(Spielen, TheRefillDelayHoldsWhileAModalWindowIsOpen)
{
    std::vector<int> karten = sperrigesTableau();
    karten[0] = karte(S::Karo, R::Zwei);
    geben(karten);
    // Place 0 now waits for its refill with Timer1 running.
    klickPlatz(0);
    // With the statistics window open, the window reports itself held and Timer1 stops.
    f().mnuInfo[4]->trigger();
    auto* statistik = f().findChild<cards::frmStatistik*>();
    ASSERT_NE(statistik, nullptr);
    EXPECT_TRUE(f().angehalten());
    EXPECT_FALSE(f().Timer1->isActive());
    statistik->ButtonOK_Click();
    // Flushes the deferred deletion, so that the closed statistics window is gone before the hold
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f().angehalten());
    EXPECT_TRUE(f().Timer1->isActive());

    f().mnuAuswahl->trigger();
    auto* wahl = f().findChild<cards::frmKartenWahl*>();
    ASSERT_NE(wahl, nullptr);
    EXPECT_FALSE(f().Timer1->isActive());
    // Choosing set 2 redraws every shown card at once, while the delay is still pending.
    wahl->optWahl_Click(2);
    wahl->lblOk_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_EQ(bildVon(f().imgKarte[1]), PictureId::face(2, karte(S::Karo, R::Sechs)));
    // The Karo foundation now ends at its Zwei, so it shows that card and not the ace.
    EXPECT_EQ(bildVon(f().imgAblage[0]), PictureId::face(2, karte(S::Karo, R::Zwei)));
    EXPECT_EQ(bildVon(f().imgKarte[0]), PictureId::shadow());
    EXPECT_EQ(bildVon(f().imgTalon), PictureId::back(2));
    EXPECT_EQ(lies(), "0\r\n0\r\n1\r\n"); // the new set waits for the next save
    f().Timer1_Timer();
    EXPECT_EQ(bildVon(f().imgKarte[0]), PictureId::face(2, karte(S::Karo, R::Drei)));
}

TEST_F(Spielen, TheStatisticsResetIsSavedWithTheCardSet)
{
    // Three won, one lost and card set 3, as if read at start-up.
    f().statistikUebernehmen({{3, 1}, 3});
    auto* fenster = statistikOeffnen();
    ASSERT_NE(fenster, nullptr);
    dialoge.antworte(1);
    fenster->lblClear_Click();
    // After Ja the reset is saved: zeros, with set 3 kept.
    EXPECT_EQ(lies(), "0\r\n0\r\n3\r\n");
    EXPECT_EQ(plattform->soundsPlayed,
              (std::vector<std::string>{"START.WAV", "BLIP.WAV", "FRAGE.WAV"}));
}

TEST_F(Spielen, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    geben(sperrigesTableau());
    dialoge.antworte(1);
    dialoge.bestaetige();
    // The new game's save fails here. The question is the first window and the failure the second.
    neuOhnePlatz(3);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, SchreibFehler);
    EXPECT_EQ(lies(), "0\r\n0\r\n1\r\n");
    // The loss stays counted in memory although the file keeps its zeros, and the deal still
    // follows.
    EXPECT_EQ(f().spiel().Statistik().AnzahlVerloren, 1);
    EXPECT_EQ(zaehler(2), "27");
}

// The abandoned game's failed save is reported over its own cards: the new deal, with its
// sound, follows once the message has closed.
TEST_F(Spielen, AFailedSaveOfAnAbandonedGameShowsOverTheOldDealBeforeTheNewOne)
{
    geben(sperrigesTableau());
    std::vector<int> neu = sperrigesTableau();
    neu[0] = karte(S::Herz, R::Zwei);
    // Stacks the next deal so that its place 0 differs from the current one.
    stapel.legen(neu);
    dialoge.antworte(1);
    dialoge.bestaetige();
    std::vector<std::optional<PictureId>> platz0; // imgKarte(0) as each window opens
    std::vector<std::string> klaenge;
    dialoge.beimOeffnen = [&] {
        platz0.push_back(bildVon(f().imgKarte[0]));
        klaenge = plattform->soundsPlayed;
    };
    neuOhnePlatz(3);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, SchreibFehler);
    const auto alt = PictureId::face(1, karte(S::Karo, R::Fuenf));
    // Both the question and the failure message show over the old deal's Karo Fuenf.
    EXPECT_EQ(platz0, (std::vector<std::optional<PictureId>>{alt, alt}));
    EXPECT_EQ(klaenge.back(), "FEHLER.WAV");
    EXPECT_EQ(bildVon(f().imgKarte[0]), PictureId::face(1, karte(S::Herz, R::Zwei)));
    // Only the deal's whoosh is played after the failure message.
    EXPECT_EQ(plattform->soundsPlayed.size(), klaenge.size() + 1);
    EXPECT_EQ(plattform->soundsPlayed.back(), "WHOOSH.WAV");
    EXPECT_EQ(zaehler(2), "27");
}

// A game's end whose save fails: the end message, then the failure, and only then the
// start prompt and its arrow. The old file stays.
struct EndeFall {
    const char* name;
    std::vector<int> karten;
    const char* meldung;
};

// Lets the test runner print a case by its name.
void PrintTo(const EndeFall& fall, std::ostream* os)
{
    *os << fall.name;
}

class EndeOhnePlatz : public Spielen, public ::testing::WithParamInterface<EndeFall> {};

TEST_P(EndeOhnePlatz, TheFailedSaveShowsBeforeTheStartPrompt)
{
    geben(GetParam().karten);
    // One confirmation for the end message and one for the failure message.
    dialoge.bestaetige();
    dialoge.bestaetige();
    std::vector<bool> startprompt; // lblStart or its arrow, as each window opens
    dialoge.beimOeffnen = [&] {
        startprompt.push_back(f().lblStart->isVisibleTo(&f()) || f().Timer3->isActive());
    };
    {
        // The file limit holds only while the game is played out and is lifted at the end of this
        // block.
        FileSizeLimit voll(3);
        ausspielen();
    }
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, GetParam().meldung);
    EXPECT_EQ(dialoge.gezeigt[1].oben, SchreibFehler);
    // Neither window opened with the start prompt or its arrow already showing.
    EXPECT_EQ(startprompt, (std::vector<bool>{false, false}));
    EXPECT_TRUE(f().lblStart->isVisibleTo(&f()));
    EXPECT_TRUE(f().Timer3->isActive());
    EXPECT_EQ(lies(), "0\r\n0\r\n1\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    GewonnenUndVerloren, EndeOhnePlatz,
    ::testing::Values(EndeFall{"Verloren", sperrigesTableau(), texte::VerlorenOben},
                      EndeFall{"Gewonnen", aufgehend(), texte::GewonnenOben}),
    [](const ::testing::TestParamInfo<EndeFall>& fall) { return std::string(fall.param.name); });

TEST_F(Spielen, TheInformationTextStandsBelowAndRightOfTheWindowAndHoldsTheRefill)
{
    std::vector<int> karten = sperrigesTableau();
    // Kreuz Zwei on place 0 leaves the place waiting for its refill when the information text
    // opens.
    karten[0] = karte(S::Kreuz, R::Zwei);
    geben(karten);
    klickPlatz(0);
    dialoge.bestaetige();
    f().mnuInfo[2]->trigger();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    // An rfind from position 0 tests only whether the text begins with the heading.
    EXPECT_EQ(dialoge.gezeigt[0].oben.rfind("Programmierung:\r\n", 0), 0u);
    EXPECT_EQ(dialoge.gezeigt[0].unten.rfind("Grafik:\r\n", 0), 0u);
    // The text is offset by 1000 twips right and down.
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, 1000);
    EXPECT_EQ(dialoge.gezeigt[0].platz.dyTwips, 1000);
    EXPECT_EQ(plattform->soundsPlayed.back(), "BLIP.WAV");
    // The refill has not run while the text was open: Timer1 still runs and place 0 still shows
    // the shadow.
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_EQ(bildVon(f().imgKarte[0]), PictureId::shadow());
}

TEST_F(Spielen, QuittingWhileAGameRunsAsksNothingAndCountsNothing)
{
    geben(sperrigesTableau());
    klick(f().lblEnde);
    // Ending needs no question; the file is untouched and the arrow timer stops.
    EXPECT_TRUE(u->beendet());
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(lies(), "0\r\n0\r\n1\r\n");
    EXPECT_FALSE(f().Timer3->isActive());
}

// The close box ends the program as the end button does: no question, nothing counted.
TEST_F(Spielen, TheCloseBoxEndsAtOnceAndCountsNothing)
{
    geben(sperrigesTableau());
    EXPECT_TRUE(f().close());
    EXPECT_TRUE(u->beendet());
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(lies(), "0\r\n0\r\n1\r\n");
    EXPECT_FALSE(f().Timer1->isActive());
    EXPECT_FALSE(f().Timer3->isActive());
}

// The reset's save fails and the file keeps its counts; the reset still stands and is
// written, with the set, at the next game's save.
TEST_F(Spielen, AResetWhoseSaveFailedIsWrittenWithTheNextGame)
{
    // The file and the memory both start at 50 won, 60 lost and set 2.
    schreibe("50\r\n60\r\n2\r\n");
    f().statistikUebernehmen({{50, 60}, 2});
    // The reset's save fails, so the file keeps those counts.
    zuruecksetzenOhnePlatz(3);
    EXPECT_EQ(lies(), "50\r\n60\r\n2\r\n");
    geben(sperrigesTableau());
    dialoge.bestaetige();
    ausspielen();
    ASSERT_EQ(dialoge.gezeigt.size(), 3u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, SchreibFehler);
    EXPECT_EQ(dialoge.gezeigt[2].oben, texte::VerlorenOben); // and no further failure
    // The saved counts start from the reset, not from the 50 and 60 still in the file: one loss,
    // with set 2.
    EXPECT_EQ(lies(), "0\r\n1\r\n2\r\n");
}

} // namespace
