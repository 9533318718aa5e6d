/*
 * Tests how attempts begin, end and reset. Each take adds the throw's points to the total and
 * starts the next attempt, and the twentieth take ends the game. startNewGame clears the attempt:
 * held dice, the throw counter, the texts and any running spin. throwDice and playAttempt script
 * the values drawn from random; hundred scores 100 through its single one, and nothing scores 0.
 */
#include "wurfkaskade/tests/SpielFixture.h"

#include "wurfkaskade/rules/Texte.h"

using namespace wurfkaskade;

namespace {

using AttemptsTest = SpielFixture;

const std::vector<int> hundred{1, 2, 3, 4, 6};
const std::vector<int> nothing{2, 2, 3, 4, 6};

TEST_F(AttemptsTest, TakingThePointsStartsTheNextAttempt)
{
    spiel.startNewGame();
    throwDice({1, 1, 1, 5, 2});
    spiel.hold(0);
    const Ergebnis ergebnis = spiel.takePoints();
    EXPECT_TRUE(ergebnis.angenommen);
    EXPECT_EQ(ergebnis.sounds, Sounds{TakeSound});
    EXPECT_FALSE(ergebnis.spielEnde);
    // 1000 for the triple of ones plus 50 for the five.
    EXPECT_EQ(spiel.Punktestand(), 1050);
    EXPECT_EQ(spiel.Zwischenstand(), 1050) << "kept until the next throw";
    EXPECT_EQ(spiel.Versuch(), 2);
    EXPECT_EQ(spiel.Wurfzaehler(), 0);
    EXPECT_TRUE(spiel.canThrow());
    EXPECT_FALSE(spiel.canTake());
    EXPECT_FALSE(spiel.takeArrowShown());
    EXPECT_FALSE(spiel.diceArrowShown());
    EXPECT_EQ(spiel.lblInfo(), texte::ClickThrowNextAttempt);
    EXPECT_TRUE(spiel.lblWurf().empty());
    EXPECT_TRUE(spiel.lblAuswahl().empty());
    for (int die = 0; die < DiceCount; ++die) {
        EXPECT_FALSE(spiel.held(die));
        // A face of 0 marks a die with no value, as after a take.
        EXPECT_EQ(spiel.face(die), 0);
    }
    EXPECT_FALSE(spiel.takePoints().angenommen) << "no second take without a throw";

    throwDice(hundred);
    EXPECT_EQ(spiel.Zwischenstand(), 100);
    spiel.takePoints();
    // The second attempt's 100 adds to the earlier 1050.
    EXPECT_EQ(spiel.Punktestand(), 1150);
}

TEST_F(AttemptsTest, TakingNoPointsUsesUpTheAttempt)
{
    spiel.startNewGame();
    const Ergebnis ergebnis = playAttempt(nothing);
    EXPECT_TRUE(ergebnis.angenommen);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.Versuch(), 2);
}

TEST_F(AttemptsTest, TheTwentiethTakeEndsTheGame)
{
    spiel.startNewGame();
    // Plays attempts 1 to 19, leaving the twentieth for the checks below.
    for (int attempt = 1; attempt < AttemptsPerGame; ++attempt) {
        EXPECT_FALSE(playAttempt(hundred).spielEnde) << "attempt " << attempt;
    }
    EXPECT_EQ(spiel.Versuch(), 20);
    EXPECT_EQ(spiel.lblAuswahl(), texte::LastAttempt);
    throwDice(hundred);
    EXPECT_EQ(spiel.lblAuswahl(), texte::ChooseDiceToHold) << "the throw replaces the note";

    const Ergebnis end = spiel.takePoints();
    EXPECT_TRUE(end.spielEnde);
    EXPECT_EQ(end.sounds, Sounds{TakeSound});
    // When the game ends, the counter moves past the last attempt to 21.
    EXPECT_EQ(spiel.Versuch(), 21);
    // Twenty takes of 100 each.
    EXPECT_EQ(spiel.Punktestand(), 2000);
    EXPECT_TRUE(spiel.gameOver());
    EXPECT_FALSE(spiel.gameRunning());
    EXPECT_FALSE(spiel.canThrow());
    EXPECT_FALSE(spiel.canTake());
    EXPECT_FALSE(spiel.throwArrowShown());
    EXPECT_FALSE(spiel.startThrow().angenommen);
    EXPECT_TRUE(spiel.lblAuswahl().empty());

    // ExternesEnde stands for the end of the best-list check; only after it does the info line ask
    // for a new game.
    spiel.ExternesEnde();
    EXPECT_EQ(spiel.lblInfo(), texte::ClickNewGameAfterGame);
    EXPECT_EQ(spiel.Punktestand(), 2000) << "the total stays until the next game";
    EXPECT_TRUE(spiel.diceShown());
}

TEST_F(AttemptsTest, ANewGameAfterTheEndStartsAfresh)
{
    spiel.startNewGame();
    for (int attempt = 1; attempt <= AttemptsPerGame; ++attempt) {
        playAttempt(hundred);
    }
    spiel.ExternesEnde();
    spiel.startNewGame();
    EXPECT_EQ(spiel.Versuch(), 1);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.Zwischenstand(), 0);
    EXPECT_TRUE(spiel.canThrow());
    EXPECT_EQ(spiel.lblInfo(), texte::ClickThrow);
}

TEST_F(AttemptsTest, ExternesEndeDuringAGameChangesNothing)
{
    spiel.startNewGame();
    throwDice(hundred);
    // During a running game, ExternesEnde leaves the info text of the thrown state in place.
    spiel.ExternesEnde();
    EXPECT_EQ(spiel.lblInfo(), texte::ClickThrowOrTake);
}

// A game started after some throws of an attempt gets its full three throws, never a fourth.
TEST_F(AttemptsTest, NewGameResetsTheThrowCounter)
{
    // Covers one, two and three throws made before the new game, so the counter is reset from each
    // of those values.
    for (int thrown = 1; thrown <= ThrowsPerAttempt; ++thrown) {
        spiel.startNewGame();
        for (int n = 0; n < thrown; ++n) {
            throwDice(nothing);
        }
        spiel.startNewGame();
        EXPECT_EQ(spiel.Wurfzaehler(), 0);
        EXPECT_FALSE(spiel.canTake());
        throwDice(nothing);
        EXPECT_EQ(spiel.lblWurf(), texte::TwoThrowsLeft);
        throwDice(nothing);
        throwDice(nothing);
        EXPECT_EQ(spiel.Wurfzaehler(), 3);
        // A fourth throw is refused after three in the new game, so none of the earlier throws
        // carried over.
        EXPECT_FALSE(spiel.startThrow().angenommen) << thrown << " throws before the new game";
    }
}

TEST_F(AttemptsTest, NewGameReleasesHeldDiceAndClearsTheAttemptsTexts)
{
    spiel.startNewGame();
    throwDice({1, 1, 2, 3, 4});
    spiel.hold(0);
    spiel.hold(1);
    spiel.startNewGame();
    EXPECT_FALSE(spiel.held(0));
    EXPECT_FALSE(spiel.held(1));
    EXPECT_TRUE(spiel.lblWurf().empty());
    EXPECT_TRUE(spiel.lblAuswahl().empty());
    EXPECT_FALSE(spiel.diceArrowShown());
    EXPECT_EQ(spiel.face(0), 0);
    throwDice({3, 3, 4, 4, 6});
    // No die stays held into the new game, so all five values come from the scripted throw.
    EXPECT_EQ(values(), (std::vector<int>{3, 3, 4, 4, 6})) << "all five dice are thrown";
}

TEST_F(AttemptsTest, NewGameStopsTheSpinAndItsLateStopDoesNothing)
{
    spiel.startNewGame();
    throwDice(hundred);
    spiel.takePoints();
    spiel.startThrow();
    // WuerfelDrehen advances the spin by a frame, so the test can check that the frame no longer
    // moves once the spin is stopped.
    spiel.WuerfelDrehen();

    const Ergebnis ergebnis = spiel.startNewGame();
    EXPECT_TRUE(ergebnis.drehenStoppen);
    EXPECT_FALSE(spiel.spinning());
    EXPECT_FALSE(spiel.dieSpinning(0));
    EXPECT_TRUE(spiel.canThrow());

    // Queues five values so that a late stop drawing from random would show up in remaining().
    random.push({1, 1, 1, 1, 1});
    const int frame = spiel.Drehbild();
    EXPECT_FALSE(spiel.WuerfelDrehen().angenommen);
    EXPECT_FALSE(spiel.stopSpin().angenommen);
    EXPECT_EQ(random.remaining(), 5u) << "the late stop draws nothing";
    EXPECT_EQ(spiel.Drehbild(), frame);
    EXPECT_EQ(spiel.Wurfzaehler(), 0);
    EXPECT_EQ(spiel.Zwischenstand(), 0);
    EXPECT_EQ(spiel.face(0), 0);
    EXPECT_EQ(spiel.lblInfo(), texte::ClickThrow);

    EXPECT_TRUE(spiel.startThrow().angenommen);
    EXPECT_TRUE(spiel.stopSpin().angenommen);
    // The queued {1, 1, 1, 1, 1} is drawn by this new throw and scores 2000 as five of a kind.
    EXPECT_EQ(spiel.Zwischenstand(), 2000);
}

TEST_F(AttemptsTest, NewGameWhileNothingSpinsReportsNoSpinStop)
{
    // A fresh fixture has nothing spinning, so drehenStoppen stays false.
    EXPECT_FALSE(spiel.startNewGame().drehenStoppen);
}

} // namespace
