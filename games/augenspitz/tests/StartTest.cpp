// Start-up, the first game, the window's layout, quitting and the modal windows.
#include "SpielfeldFixture.h"

#include "augenspitz/ui/frmBilder.h"
#include "shell/ui/Twips.h"

#include <limits>

using namespace augenspitz;
using namespace augenspitz::test;

using StartTest = SpielfeldFixture;

// On a first start with no list file, the five "Niemand" names and the profile's default scores
// are written, no message or sound comes, and every credit stays blank until a game begins.
TEST_F(StartTest, FirstStartWritesTheDefaultListWithoutAWord)
{
    starten();
    EXPECT_TRUE(beobachtet.gezeigt.empty());
    // The list file holds the five names first, then the five scores in the same order.
    const auto datei = platform::readTextFile(bestePfad());
    EXPECT_EQ(datei.lines, (std::vector<std::string>{"Niemand", "Niemand", "Niemand", "Niemand",
                                                     "Niemand", "26", "24", "22", "20", "18"}));
    EXPECT_EQ(f().spiel().FuenfterBester(), 18);
    EXPECT_EQ(f().windowTitle(), "Augenspitz  Vers: 3.1.0");
    EXPECT_TRUE(plattform->soundsPlayed.empty()) << "no sound at start";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(guthabenAnzeige(i), "  ") << "blank until the first game";
    }
    EXPECT_TRUE(f().imgNeu->isVisible());
    EXPECT_FALSE(f().imgWuerfeln->isVisible());
    EXPECT_EQ(f().lblInfo->text(), "Klicke auf »Neues Spiel«");
}

// Without a data home the message comes before the main window and the list stays in
// the program folder.
TEST_F(StartTest, WithoutDataHomeTheListLivesInTheProgramFolder)
{
    plattform->setDataHome(std::nullopt);
    bool fensterSichtbar = true;
    // The hook runs as the message opens and records whether the main window is visible at that
    // moment.
    beobachtet.beimOeffnen = [this, &fensterSichtbar] {
        fensterSichtbar = ini->hauptfenster().isVisible();
    };
    // Queues a confirmation for the one message expected at start.
    beobachtet.bestaetige();
    starten();
    ASSERT_EQ(beobachtet.gezeigt.size(), 1u);
    EXPECT_EQ(beobachtet.gezeigt[0].oben,
              "\r\nDie Festplatte auf Ihrem System wurde nicht erkannt!");
    EXPECT_FALSE(fensterSichtbar);
    // Ten lines, five names and five scores, are written next to the program.
    EXPECT_EQ(platform::readTextFile(programm.file("augenspitz.txt")).lines.size(), 10u);
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"FEHLER.WAV"});
    EXPECT_EQ(f().spiel().FuenfterBester(), 18);
}

// A damaged list is reported and the game starts; a fifth score that is damaged or
// missing gives the lowest score read, as the best-list check compares.
TEST_F(StartTest, DamagedBestListNeverBreaksStartUp)
{
    // A missing or damaged score is an open place: every credit beats the fifth score.
    constexpr std::int32_t offen = std::numeric_limits<std::int32_t>::min();
    // Each file is damaged differently: three scores missing, the fifth missing, a word as the
    // fifth, or a fifth beyond the 32-bit range.
    const std::vector<std::pair<std::string, std::int32_t>> dateien = {
        {"A\r\nB\r\nC\r\nD\r\nE\r\n30\r\n28\r\n", offen},
        {"A\r\nB\r\nC\r\nD\r\nE\r\n30\r\n28\r\n26\r\n24\r\n", offen},
        {"A\r\nB\r\nC\r\nD\r\nE\r\n30\r\n28\r\n26\r\n24\r\nzwanzig\r\n", offen},
        {"A\r\nB\r\nC\r\nD\r\nE\r\n30\r\n28\r\n26\r\n24\r\n99999999999999\r\n", offen},
    };
    for (const auto& [inhalt, fuenfter] : dateien) {
        schreibeBeste(inhalt);
        beobachtet.gezeigt.clear();
        beobachtet.bestaetige();
        // Each start reads the file written just before it and reports it once.
        starten();
        ASSERT_EQ(beobachtet.gezeigt.size(), 1u) << inhalt;
        EXPECT_EQ(beobachtet.gezeigt[0].oben,
                  "\r\nDie Daten für »Beste Spieler«\r\nkonnten nicht gelesen werden!");
        EXPECT_EQ(f().spiel().FuenfterBester(), fuenfter) << inhalt;
        // A game still starts on a damaged list: the user's credit shows 12.
        klick(f().imgNeu);
        EXPECT_EQ(guthabenAnzeige(0), "12");
        // Dropping the program lets the next pass start it afresh.
        ini.reset();
    }
}

TEST_F(StartTest, FifthScoreIsTakenOnceAtStart)
{
    schreibeBeste("A\r\nB\r\nC\r\nD\r\nE\r\n40\r\n35\r\n33\r\n31\r\n30\r\n");
    // The fifth score in this file is 30.
    starten();
    EXPECT_EQ(f().spiel().FuenfterBester(), 30);
    // Entering 45 into the list after start leaves the value read at start, 30, in place.
    u->beste.eintragen(0, 45);
    EXPECT_EQ(f().spiel().FuenfterBester(), 30);
}

TEST_F(StartTest, FirstGameShowsCreditsAndTheThrowButtonOnce)
{
    starten();
    const QPixmap vorher = f().imgStart->pixmap();
    // One blink call swaps the arrow picture; the start timer calls it every 400 ms.
    f().StartpfeilBlinken();
    EXPECT_NE(f().imgStart->pixmap().cacheKey(), vorher.cacheKey()) << "the start arrow blinks";
    EXPECT_EQ(f().timStart->interval(), 400);
    klick(f().imgNeu);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(guthabenAnzeige(i), "12");
    }
    EXPECT_TRUE(f().imgWuerfeln->isVisible());
    EXPECT_EQ(f().lblInfo->text(), "Klicke auf »Würfeln«");
    EXPECT_FALSE(f().imgNeu->isVisible());
    EXPECT_FALSE(f().mnuSpiel[1]->isEnabled());
    EXPECT_FALSE(f().timStart->isActive());
    EXPECT_TRUE(f().imgStart->pixmap().isNull());
    // The menu's second entry is disabled while a game runs; triggering it anyway leaves the throw
    // button shown.
    f().mnuSpiel[1]->trigger();
    EXPECT_TRUE(f().imgWuerfeln->isVisible());
}

TEST_F(StartTest, ComputerDiceStandInRowsOf1050Twips)
{
    starten();
    // For each computer c = 1..3 the spinning die is imgWurf[c + 3]; its three places run right to
    // left, index 2 leftmost at imgHelga[2]'s x, 1050 twips apart.
    for (int c = 1; c <= 3; ++c) {
        const auto& plaetze = f().computerPlaetze(c);
        const QLabel* dreh = f().imgWurf[static_cast<std::size_t>(c + 3)];
        EXPECT_EQ(dreh->x(), f().imgWurf[4]->x());
        EXPECT_FALSE(dreh->isVisible());
        EXPECT_EQ(plaetze[2]->x(), f().imgHelga[2]->x());
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(plaetze[k]->y(), dreh->y());
        }
        EXPECT_EQ(plaetze[1]->x() - plaetze[2]->x(), shell::tw(1050));
        EXPECT_EQ(plaetze[0]->x() - plaetze[1]->x(), shell::tw(1050));
        const QFrame* rahmen = f().Shape1[static_cast<std::size_t>(c - 1)];
        // The frame sits 70 twips left of and 50 twips above the leftmost place.
        EXPECT_EQ(rahmen->x(), plaetze[2]->x() + shell::tw(-70));
        EXPECT_EQ(rahmen->y(), plaetze[2]->y() + shell::tw(-50));
    }
}

// A computer die spins only during its own 500 ms, then that player moves.
TEST_F(StartTest, ComputerDieSpinsThenMoves)
{
    starten();
    klick(f().imgNeu);
    wirf(6);
    klick(f().imgAuswahl[3]);
    // The die stops after 500 ms and changes its frame every 30 ms.
    EXPECT_EQ(f().timComputerStopp->interval(), 500);
    EXPECT_EQ(f().timComputerDrehe->interval(), 30);
    // One frame tick shows only Helga's spinning die, imgWurf[4]; the next computer's imgWurf[5]
    // stays hidden.
    f().timComputerDrehe_Timer();
    EXPECT_TRUE(f().imgWurf[4]->isVisible());
    EXPECT_FALSE(f().imgWurf[5]->isVisible());
    zufall.push(6);
    f().timComputerStopp_Timer();
    EXPECT_FALSE(f().imgWurf[4]->isVisible());
    EXPECT_EQ(f().lblHelga->text(), "Helga würfelt eine 6");
    // Helga's 6 shows in her place 2, and the stop timer runs again for Konrad.
    EXPECT_EQ(f().imgHelga[2]->pixmap().cacheKey(), frmBilder::instance().imgWurf[6].cacheKey());
    EXPECT_TRUE(f().timComputerStopp->isActive()) << "Konrad's turn";
    // The user's 6, placed at 3 by the choice above, is still shown.
    EXPECT_EQ(f().imgWurf[3]->pixmap().cacheKey(), frmBilder::instance().imgWurf[6].cacheKey());
}

// The quit question, an information message or the best list while a computer die
// spins: no throw lands and no round is evaluated behind the open window, and the die
// spins on afterwards for the rest of its time.
TEST_F(StartTest, AnimationsHoldWhileAModalWindowIsOpen)
{
    starten();
    klick(f().imgNeu);
    // The user's first throw goes to place 1, so Helga's die is spinning when each window opens.
    wirf(2);
    klick(f().imgAuswahl[1]);
    // Three ways to open a modal window: the end button answered with 2, which does not end, the
    // info label confirmed, and the best list from the info menu closed.
    const std::vector<std::function<void()>> oeffnen = {
        [this] {
            beobachtet.antworte(2);
            klick(f().imgEnde);
        },
        [this] {
            beobachtet.bestaetige();
            klick(f().lblAllgemein);
        },
        [this] {
            beobachtet.schliesseBeste();
            f().mnuInfo[4]->trigger();
        },
    };
    for (const auto& fenster : oeffnen) {
        int offen = 0;
        // Counts the openings and checks that both computer timers are stopped while the window is
        // open.
        beobachtet.beimOeffnen = [this, &offen] {
            ++offen;
            EXPECT_FALSE(f().timComputerStopp->isActive());
            EXPECT_FALSE(f().timComputerDrehe->isActive());
        };
        fenster();
        EXPECT_EQ(offen, 1);
        // Afterwards both timers run again and it is still Helga's turn.
        EXPECT_TRUE(f().timComputerStopp->isActive());
        EXPECT_TRUE(f().timComputerDrehe->isActive());
        EXPECT_EQ(f().spiel().AktuellerComputer(), 1);
    }
    beobachtet.beimOeffnen = {};
    EXPECT_TRUE(beobachtet.allesBeantwortet());
    // The held spin then lands as usual.
    computer(3);
    EXPECT_EQ(f().lblHelga->text(), "Helga würfelt eine 3");
}

TEST_F(StartTest, UserSpinHoldsToo)
{
    starten();
    klick(f().imgNeu);
    klick(f().imgWuerfeln);
    // While the message is open, the user's stop timer must be halted.
    beobachtet.beimOeffnen = [this] { EXPECT_FALSE(f().timZeit->isActive()); };
    beobachtet.bestaetige();
    klick(f().lblAllgemein);
    // Both of the user's timers run again after the message closes.
    EXPECT_TRUE(f().timZeit->isActive());
    EXPECT_TRUE(f().timDrehen->isActive());
}

TEST_F(StartTest, ClosingAModalWindowBlanksTheCredits)
{
    starten();
    klick(f().imgNeu);
    beobachtet.bestaetige();
    f().mnuInfo[2]->trigger();
    const auto& m = beobachtet.gezeigt.back();
    EXPECT_EQ(m.oben.substr(0, 17), "Programmierung:\r\n");
    EXPECT_EQ(m.platz.dxTwips, -100);
    // Closing the about window leaves the credit digits blank.
    EXPECT_EQ(guthabenAnzeige(0), "  ");
    EXPECT_TRUE(f().imgWuerfeln->isVisible()) << "the game goes on";
}

TEST_F(StartTest, EndButtonAsksOnlyWhileTheUserHasCredit)
{
    starten();
    klick(f().imgNeu);
    beobachtet.antworte(2);
    klick(f().imgEnde);
    const auto& frage = beobachtet.gezeigt.back();
    EXPECT_EQ(frage.oben, "\r\nBist Du sicher,\r\ndass Du das Spiel beenden möchtest?");
    // The quit question is placed 1000 twips across and plays the question sound.
    EXPECT_EQ(frage.platz.dxTwips, 1000);
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"FRAGE.WAV"});
    EXPECT_FALSE(u->beendet());

    // The user's credit is 0 only while the end message is open: the button is
    // clicked then.
    erspielen({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, -1});
    // Only the end-of-game message is expected from here on, and it is confirmed.
    beobachtet.gezeigt.clear();
    beobachtet.bestaetige();
    // When the end message opens with the user's credit at 0, the hook clicks the end button; with
    // no credit it ends at once, so this message stays the only window.
    beobachtet.beimOeffnen = [this] {
        ASSERT_EQ(f().spiel().Guthaben()[0], 0);
        klick(f().imgEnde);
    };
    spieleRunde(gewinnZahlen(3));
    EXPECT_TRUE(u->beendet()) << "no question with no credit";
    EXPECT_EQ(beobachtet.gezeigt.size(), 1u);
}

TEST_F(StartTest, YesToTheQuitQuestionEnds)
{
    starten();
    // Answer 1 to the quit question ends the program and stops the start-arrow blinking.
    beobachtet.antworte(1);
    klick(f().imgEnde);
    EXPECT_TRUE(u->beendet());
    EXPECT_FALSE(f().timStart->isActive());
}

// "b&eenden" and the close box end at once, with the user's credit at stake too.
TEST_F(StartTest, MenuEndAndCloseBoxNeverAsk)
{
    // The menu's end entry and closing the window both end while the user still has 12 credit,
    // with no question shown.
    const std::vector<std::function<void()>> wege = {[this] { f().mnuSpiel[3]->trigger(); },
                                                     [this] { f().close(); }};
    for (const auto& beenden : wege) {
        starten();
        klick(f().imgNeu);
        ASSERT_EQ(f().spiel().Guthaben()[0], 12);
        beenden();
        EXPECT_TRUE(u->beendet());
        EXPECT_FALSE(f().isVisible());
        EXPECT_TRUE(beobachtet.gezeigt.empty());
        // Each pass starts with a new program and Umgebung, so the next way does not meet an
        // already ended run.
        ini.reset();
        neueUmgebung();
    }
}

// The quit question plays sound 2 only with a sound card and the menu on "an".
TEST_F(StartTest, SoundFollowsTheCardAndTheMenu)
{
    // karten is the number of audio outputs, eintrag the sound-menu entry triggered, hoerbar
    // whether the quit question should sound.
    struct Fall {
        int karten;
        int eintrag; // 1 "an", 2 "aus"
        bool hoerbar;
    };
    // One card with sound on, one card with sound off, no card with sound on; only the first case
    // plays a sound.
    const Fall faelle[] = {{1, 1, true}, {1, 2, false}, {0, 1, false}};
    for (const Fall& fall : faelle) {
        plattform->setAudioOutputs(fall.karten);
        plattform->soundsPlayed.clear();
        starten();
        f().mnuSoundan[static_cast<std::size_t>(fall.eintrag)]->trigger();
        EXPECT_TRUE(f().mnuSoundan[static_cast<std::size_t>(fall.eintrag)]->isChecked());
        // The entries are 1 and 2, so 3 - eintrag is the other one, which must be unchecked.
        EXPECT_FALSE(f().mnuSoundan[static_cast<std::size_t>(3 - fall.eintrag)]->isChecked());
        beobachtet.antworte(2);
        klick(f().imgEnde);
        EXPECT_EQ(plattform->soundsPlayed.empty(), !fall.hoerbar) << fall.karten << fall.eintrag;
        ini.reset();
    }
}
