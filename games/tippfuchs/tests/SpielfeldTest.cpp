// Playing by mouse and keyboard: guesses, the hit into the best list, the new-game
// question, the keyboard-only buttons and quitting.
#include "tippfuchs/tests/SpielfeldFixture.h"

#include "platform/core/Files.h"

#include <QAction>
#include <QCloseEvent>

#include <filesystem>

using namespace tippfuchs;
using namespace tippfuchs::test;
using Art = shell::ScriptedDialoge::Art;

namespace {

// Shares the fixture's start, keypad and dialog helpers, and adds only a way to focus the window
// so that Alt key presses reach its access keys.
class Spielfeld : public SpielfeldFixture {
protected:
    // Makes the window the active one, so that its access keys reach it.
    void aktivieren()
    {
        f().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    }
};

TEST_F(Spielfeld, AMissShowsTheHintTheArrowAndTheRow)
{
    // The secret is 500, so there are two misses. 70 is too small and 700 too big, so the upper
    // row shows 700, the lower row shows 70 and the counter shows 2. The lone 0 between the two
    // guesses is ignored because no first digit was typed.
    ASSERT_TRUE(starten(500));
    rate("70");
    klick(f().cmdZahl[0]); // off before a first digit: nothing
    rate("700");
    EXPECT_EQ(f().lblMeldung->text(), QStringLiteral("Die gesuchte Zahl ist"));
    EXPECT_EQ(f().lblKlein->text(), QStringLiteral("kleiner 700 ."));
    EXPECT_TRUE(f().imgKlein->isVisibleTo(&f()));
    EXPECT_FALSE(f().imgGross->isVisibleTo(&f()));
    EXPECT_EQ(zeigt(f().imgKleiner, true), " 700");
    EXPECT_EQ(zeigt(f().imgGroesser, true), " 70");
    EXPECT_EQ(zeigt(f().imgVersuch), "   2");
    // After a submit the entry places are empty again.
    EXPECT_EQ(zeigt(f().imgDiggi), "   ");
    klick(f().cmdZahl[4]);
    klick(f().cmdZahl[2]);
    // Digits fill the places from the left. The arrow then stands over the next free place, and
    // index 0 is the rightmost place.
    EXPECT_EQ(zeigt(f().imgDiggi), "42 ");
    EXPECT_TRUE(f().imgPfeil[0]->isVisibleTo(&f()));
    // Typing clears the small hint, and with a digit typed the edge of the submit button turns
    // green.
    EXPECT_TRUE(f().lblKlein->text().isEmpty());
    EXPECT_EQ(f().picGesucht->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x00));
    // Korrektur clears every typed digit, which also turns submit off again.
    klick(f().cmdKorrektur);
    EXPECT_EQ(zeigt(f().imgDiggi), "   ");
    EXPECT_FALSE(f().cmdGesucht->isEnabled());
    // Only the start and each submitted guess make a sound; keypad clicks are silent.
    EXPECT_EQ(plattform->soundsPlayed,
              (std::vector<std::string>{"START.WAV", "BLIP.WAV", "BLIP.WAV"}));
}

// Fewer tries rank higher: 14 earns the first place against the defaults.
TEST_F(Spielfeld, AHitInFourteenTriesEntersTheListAndANewGameFollows)
{
    ASSERT_TRUE(starten(500));
    // Answers are queued in the order the dialogs will come: Ja to the entry question, then the
    // name, then Ja to the new-game question. The value 321 is the next game's secret.
    dialoge.antworte(1);
    dialoge.tippeName("Lena");
    dialoge.antworte(1);
    zufall.push(321);
    // Thirteen misses plus the hit make fourteen tries, one fewer than every default score of 15.
    verfehle(13);
    rate("500");

    ASSERT_EQ(dialoge.gezeigt.size(), 3u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.");
    EXPECT_EQ(dialoge.gezeigt[0].unten,
              "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?");
    EXPECT_TRUE(dialoge.gezeigt[1].eintragen);
    EXPECT_EQ(dialoge.gezeigt[1].platz.dxTwips, -1000);
    EXPECT_EQ(dialoge.gezeigt[1].platz.dyTwips, -1000);
    EXPECT_EQ(dialoge.gezeigt[2].oben,
              "\r\nDas aktuelle Spiel ist beendet.\r\nMöchtst Du ein neues Spiel beginnen?");
    const std::vector<std::string> erwartet{"Lena", "Niemand", "Niemand", "Niemand", "Niemand",
                                            "14",   "15",      "15",      "15",      "15"};
    // The new name and score go to the first place, and the last default entry drops out.
    EXPECT_EQ(liste(), erwartet);
    const std::vector<std::string> t(plattform->soundsPlayed.end() - 3,
                                     plattform->soundsPlayed.end());
    EXPECT_EQ(t, (std::vector<std::string>{"BLIP.WAV", "TADA.WAV", "FRAGE.WAV"}));

    // Ja keeps the program running and starts a game with the queued secret and reset rows: 1000
    // above and 0 below.
    EXPECT_FALSE(u->beendet());
    EXPECT_EQ(f().spiel().GesuchteZahl(), 321);
    EXPECT_EQ(zeigt(f().imgVersuch), "   0");
    EXPECT_EQ(zeigt(f().imgKleiner, true), "1000");
    EXPECT_EQ(zeigt(f().imgGroesser, true), "  0");
    EXPECT_TRUE(f().cmdZahl[7]->isEnabled());
    EXPECT_TRUE(f().cmdNeu->isVisibleTo(&f()));
    EXPECT_TRUE(f().shpNeu->isVisibleTo(&f()));
}

// Five score lines without a whole number hold no result: eight tries take the first
// place, and the damaged lines move down as they were read.
TEST_F(Spielfeld, EightTriesTakeTheFirstPlaceOfAListWithoutScores)
{
    // The list is written before the start. Its five name lines are kept, but none of the score
    // lines "x", "", "-", "acht" and "1e3" holds a whole number.
    std::filesystem::create_directories(datenOrdner());
    platform::writeTextFile(datenOrdner() + "/tippfuchs.txt",
                            {"A", "B", "C", "D", "E", "x", "", "-", "acht", "1e3"});
    dialoge.bestaetige(); // the damaged list is reported at start
    ASSERT_TRUE(starten(500));
    dialoge.antworte(1);
    dialoge.tippeName("Lena");
    dialoge.antworte(1);
    zufall.push(321);
    verfehle(7);
    rate("500");
    // There are four dialogs: the read report at start, the entry question, the list window and
    // the new-game question.
    ASSERT_EQ(dialoge.gezeigt.size(), 4u);
    EXPECT_EQ(dialoge.gezeigt[1].oben, "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.");
    // Names and score lines each move down one place in the order they were read, so "E" and "1e3"
    // fall off the end.
    EXPECT_EQ(liste(),
              (std::vector<std::string>{"Lena", "A", "B", "C", "D", "8", "x", "", "-", "acht"}));
    EXPECT_TRUE(dialoge.allesBeantwortet());
}

// Runs the fifteen-try game once for each queued answer to the new-game question.
class SpielEnde : public Spielfeld, public ::testing::WithParamInterface<int> {};

// Fifteen tries earn nothing; any answer but Ja to the new-game question ends the
// program from inside the click, and the window is not touched after that.
TEST_P(SpielEnde, FifteenTriesEarnNothingAndNoEndsTheProgram)
{
    // bestaetige closes the no-place message, and the test parameter answers the new-game
    // question.
    ASSERT_TRUE(starten(500));
    dialoge.bestaetige();
    dialoge.antworte(GetParam());
    // Fourteen misses and the hit make fifteen tries. That equals but does not beat the default
    // 15, so no entry is offered.
    verfehle(14);
    rate("500");
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "Mehr Erfolg beim nächsten » Spiel «.");
    // The no-place message plays WHOOSH.WAV just before the last sound.
    EXPECT_EQ(plattform->soundsPlayed.end()[-2], "WHOOSH.WAV");
    EXPECT_TRUE(u->beendet());
    // After the end the window is hidden, and its controls keep the state of the hit; cmdNeu is
    // not shown.
    EXPECT_FALSE(f().isVisible());
    EXPECT_FALSE(f().cmdNeu->isVisibleTo(&f()));
    EXPECT_EQ(f().lblMeldung->text(), QStringLiteral("Richtig\r\n500\r\nist gesuchte Zahl !"));
    EXPECT_EQ(liste(), standardListe());
}

// Each value is handed to antworte for the new-game question. The value 1, which the other tests
// use for Ja, is left out.
INSTANTIATE_TEST_SUITE_P(NeinOderEsc, SpielEnde, ::testing::Values(2, 3));

// An entry made in one game leaves nothing behind: a declined entry in the next game
// writes nothing, and no entry with zero tries can reach the file.
TEST_F(Spielfeld, ADeclinedEntryAfterAnEarlierOneWritesNothing)
{
    ASSERT_TRUE(starten(500));
    dialoge.antworte(1);
    dialoge.tippeName("Lena");
    dialoge.antworte(1);
    // In the first game, five tries are entered and a new game starts with secret 200.
    zufall.push(200);
    verfehle(4);
    rate("500");
    const std::vector<std::string> nachErstem = liste();
    EXPECT_EQ(nachErstem[0], "Lena");
    EXPECT_EQ(nachErstem[5], "5");
    EXPECT_EQ(nachErstem[1], "Niemand") << "entered once";

    // In the second game, a hit at the first try beats 5, so the entry question comes and is
    // declined; then a new game follows.
    dialoge.antworte(2);
    dialoge.antworte(1);
    zufall.push(300);
    rate("200");
    EXPECT_TRUE(dialoge.allesBeantwortet());
    // Neither the file nor the in-memory scores change: there is still only one entry of 5, and
    // the rest stay 15.
    EXPECT_EQ(liste(), nachErstem);
    EXPECT_EQ(u->beste.lstPunkte[0], "5");
    EXPECT_EQ(u->beste.lstPunkte[1], "15");
}

TEST_F(Spielfeld, AltNStartsAnotherGameWithoutAQuestionAfterAHit)
{
    // Secret 9 is hit at the first try and the entry is declined. The new game with 400 then gets
    // one miss at 300, so a try is counted before Alt+N.
    ASSERT_TRUE(starten(9));
    dialoge.antworte(2); // no entry
    dialoge.antworte(1); // new game
    zufall.push(400);
    rate("9");
    rate("300");
    aktivieren();
    zufall.push(800);
    // cmdNeu is visible after the question's new game, so its access key starts game 800 without a
    // further dialog.
    QTest::keyClick(&f(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(dialoge.allesBeantwortet());
    EXPECT_EQ(f().spiel().GesuchteZahl(), 800);
    // A game started this way shows the try counter blank rather than 0, and hides cmdNeu again.
    EXPECT_EQ(zeigt(f().imgVersuch), "    ");
    EXPECT_EQ(zeigt(f().imgKleiner, true), "1000");
    EXPECT_EQ(zeigt(f().imgGroesser, true), "  0");
    EXPECT_FALSE(f().cmdNeu->isVisibleTo(&f()));
    EXPECT_EQ(f().lblKlein->text(), QStringLiteral("Nutze die »Eingabehilfe«."));
}

TEST_F(Spielfeld, AltNDoesNothingWhileTheButtonIsHidden)
{
    // Without a hit cmdNeu is hidden, so Alt+N reaches nothing, and the try counted by 12 and the
    // secret both stay.
    ASSERT_TRUE(starten(500));
    rate("12");
    aktivieren();
    QTest::keyClick(&f(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(zeigt(f().imgVersuch), "   1");
    EXPECT_EQ(f().spiel().GesuchteZahl(), 500);
}

TEST_F(Spielfeld, AltEAsksAndNeinLeavesTheGame)
{
    ASSERT_TRUE(starten(500));
    rate("3");
    aktivieren();
    // Answer 2 to the quit question keeps the game as it was, with the earlier 3 still in the
    // lower row.
    dialoge.antworte(2);
    QTest::keyClick(&f(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nBist Du sicher,\r\ndass Du das Spiel beenden möchtest?");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\n»Spiel beenden« bestätigen");
    EXPECT_EQ(plattform->soundsPlayed.back(), "FRAGE.WAV");
    EXPECT_FALSE(u->beendet());
    EXPECT_EQ(zeigt(f().imgGroesser, true), "  3");

    // The area over the end picture asks the same question, and Ja ends the program and hides the
    // window.
    dialoge.antworte(1);
    klick(f().lblEnde);
    EXPECT_TRUE(u->beendet());
    EXPECT_FALSE(f().isVisible());
}

TEST_F(Spielfeld, TheMenuEntryAsksEvenBeforeAGuess)
{
    ASSERT_TRUE(starten(500));
    // Answer 3 to the question asked by the menu's second entry also keeps the program running.
    dialoge.antworte(3);
    f().mnuSpiel[1]->trigger();
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_FALSE(u->beendet());
}

TEST_F(Spielfeld, TheCloseBoxEndsWithoutAQuestion)
{
    ASSERT_TRUE(starten(500));
    rate("3");
    // Closing the window ends the program at once, with no dialog at all.
    f().close();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_TRUE(u->beendet());
    EXPECT_FALSE(f().isVisible());
}

} // namespace
