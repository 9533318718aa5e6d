/*
 * Checks the throws within one attempt: what is refused before a game, and how a throw spins and
 * then lands on scripted values. It also covers how held dice stay out of the draw and the limit
 * of three throws. Scripted values are pushed just before the spin is stopped and must be used up
 * exactly, one per free die. Points are checked after each landing against the running score.
 */
#include "wurfkaskade/tests/SpielFixture.h"

#include "wurfkaskade/rules/Texte.h"

using namespace wurfkaskade;

namespace {

using ThrowsTest = SpielFixture;

// Before startNewGame no dice show, and every action is refused.
TEST_F(ThrowsTest, NothingCanBeDoneBeforeTheFirstGame)
{
    EXPECT_FALSE(spiel.diceShown());
    EXPECT_EQ(spiel.lblInfo(), texte::ClickNewGame);
    EXPECT_FALSE(spiel.startThrow().angenommen);
    EXPECT_FALSE(spiel.stopSpin().angenommen);
    EXPECT_FALSE(spiel.hold(0).angenommen);
    EXPECT_FALSE(spiel.takePoints().angenommen);
    EXPECT_FALSE(spiel.SpielBegonnen());
}

// A new game plays the dice sound and starts at attempt 1 with no throws. Every die shows the
// blank face 0, and a blank die cannot be held.
TEST_F(ThrowsTest, NewGameWaitsForTheFirstThrowWithFiveBlankDice)
{
    const Ergebnis ergebnis = spiel.startNewGame();
    EXPECT_TRUE(ergebnis.angenommen);
    EXPECT_EQ(ergebnis.sounds, Sounds{DiceSound});
    EXPECT_TRUE(spiel.SpielBegonnen());
    EXPECT_EQ(spiel.Versuch(), 1);
    EXPECT_EQ(spiel.Wurfzaehler(), 0);
    EXPECT_TRUE(spiel.canThrow());
    EXPECT_FALSE(spiel.canTake());
    EXPECT_EQ(spiel.lblInfo(), texte::ClickThrow);
    for (int die = 0; die < DiceCount; ++die) {
        EXPECT_FALSE(spiel.held(die));
        EXPECT_EQ(spiel.face(die), 0);
        EXPECT_FALSE(spiel.hold(die).angenommen) << "a blank die is not held";
    }
}

// The throw counter rises when the spin starts, not when it stops. While spinning, neither a throw
// nor a take is possible and the info text is empty.
TEST_F(ThrowsTest, ThrowSpinsTheDiceThenDrawsAndScoresThem)
{
    spiel.startNewGame();
    const Ergebnis start = spiel.startThrow();
    EXPECT_TRUE(start.drehenStarten);
    EXPECT_TRUE(start.sounds.empty());
    EXPECT_TRUE(spiel.spinning());
    EXPECT_EQ(spiel.Wurfzaehler(), 1);
    EXPECT_FALSE(spiel.canThrow());
    EXPECT_FALSE(spiel.canTake());
    EXPECT_TRUE(spiel.lblInfo().empty());
    for (int die = 0; die < DiceCount; ++die) {
        EXPECT_TRUE(spiel.dieSpinning(die));
    }

    // Five values are needed, one per die, since none are held.
    random.push({1, 1, 1, 5, 2});
    const Ergebnis stop = spiel.stopSpin();
    EXPECT_TRUE(stop.drehenStoppen);
    EXPECT_EQ(stop.sounds, Sounds{DiceSound});
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_FALSE(spiel.spinning());
    EXPECT_EQ(values(), (std::vector<int>{1, 1, 1, 5, 2}));
    EXPECT_EQ(spiel.face(3), 5);
    // 1050 = 1000 for the triple of ones + 50 for the single five.
    EXPECT_EQ(spiel.Zwischenstand(), 1050);
    EXPECT_TRUE(spiel.canThrow());
    EXPECT_TRUE(spiel.canTake());
    EXPECT_TRUE(spiel.diceArrowShown());
    EXPECT_EQ(spiel.lblInfo(), texte::ClickThrowOrTake);
    EXPECT_EQ(spiel.lblAuswahl(), texte::ChooseDiceToHold);
    EXPECT_EQ(spiel.lblWurf(), texte::TwoThrowsLeft);
}

// Spin frames cycle through four pictures, 1, 2, 3, 0, and carry on from the last frame into the
// next throw.
TEST_F(ThrowsTest, SpinFramesRunOnFromWhereTheLastThrowLeftThem)
{
    spiel.startNewGame();
    EXPECT_FALSE(spiel.WuerfelDrehen().angenommen) << "no spin before a throw";
    spiel.startThrow();
    std::vector<int> frames;
    for (int tick = 0; tick < 5; ++tick) {
        spiel.WuerfelDrehen();
        frames.push_back(spiel.Drehbild());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1}));
    random.push({2, 2, 3, 4, 6});
    spiel.stopSpin();
    // After landing, a tick is refused and the frame stays at 1; the next throw's first tick moves
    // it to 2.
    EXPECT_FALSE(spiel.WuerfelDrehen().angenommen);
    EXPECT_EQ(spiel.Drehbild(), 1);
    spiel.startThrow();
    spiel.WuerfelDrehen();
    EXPECT_EQ(spiel.Drehbild(), 2);
}

// Die 0 is held after the first throw, so the later throws need only four values. After the third
// throw only the take remains, and holds and releases are refused.
TEST_F(ThrowsTest, AnAttemptHasThreeThrowsAtMost)
{
    spiel.startNewGame();
    throwDice({2, 2, 3, 4, 6});
    spiel.hold(0);
    throwDice({2, 3, 4, 6});
    EXPECT_EQ(spiel.lblWurf(), texte::OneThrowLeft);
    throwDice({2, 3, 4, 6});

    EXPECT_EQ(spiel.Wurfzaehler(), 3);
    EXPECT_FALSE(spiel.canThrow());
    EXPECT_FALSE(spiel.throwArrowShown());
    EXPECT_FALSE(spiel.startThrow().angenommen);
    EXPECT_TRUE(spiel.canTake());
    EXPECT_EQ(spiel.lblInfo(), texte::ClickTake);
    EXPECT_TRUE(spiel.lblWurf().empty());
    EXPECT_TRUE(spiel.lblAuswahl().empty());
    EXPECT_FALSE(spiel.diceArrowShown());
    EXPECT_FALSE(spiel.hold(1).angenommen);
    EXPECT_FALSE(spiel.release(0).angenommen);
    EXPECT_TRUE(spiel.held(0));
    EXPECT_TRUE(spiel.heldDieToolTip().empty());
}

// Dice 0 and 2, both ones, are held. The free dice 1, 3 and 4 then land on 1, 5 and 3 in that
// order, giving 1, 1, 1, 5, 3 and again 1050.
TEST_F(ThrowsTest, HeldDiceKeepTheirValuesAndCountInTheScore)
{
    spiel.startNewGame();
    throwDice({1, 4, 1, 6, 2});
    const Ergebnis holding = spiel.hold(0);
    EXPECT_EQ(holding.sounds, Sounds{HoldSound});
    spiel.hold(2);
    EXPECT_TRUE(spiel.held(2));
    EXPECT_EQ(spiel.face(2), 1);
    EXPECT_EQ(spiel.heldDieToolTip(), texte::ReleaseDieToolTip);
    EXPECT_FALSE(spiel.hold(2).angenommen) << "already held";

    spiel.startThrow();
    EXPECT_FALSE(spiel.dieSpinning(0));
    EXPECT_TRUE(spiel.dieSpinning(1));
    random.push({1, 5, 3});
    spiel.stopSpin();
    EXPECT_EQ(random.remaining(), 0u) << "only the three free dice are drawn";
    EXPECT_EQ(values(), (std::vector<int>{1, 1, 1, 5, 3}));
    EXPECT_EQ(spiel.Zwischenstand(), 1050);

    // A released die keeps its value until it is thrown again.
    EXPECT_EQ(spiel.release(2).sounds, Sounds{HoldSound});
    EXPECT_FALSE(spiel.held(2));
    EXPECT_EQ(spiel.value(2), 1);
    EXPECT_FALSE(spiel.release(2).angenommen) << "already free";
}

// With all five dice held no throw is allowed. Releasing die 3 allows one, which draws a single
// value.
TEST_F(ThrowsTest, HoldingAllFiveDiceLeavesOnlyTheTake)
{
    spiel.startNewGame();
    throwDice({6, 6, 6, 1, 1});
    for (int die = 0; die < DiceCount; ++die) {
        spiel.hold(die);
    }
    EXPECT_FALSE(spiel.canThrow());
    EXPECT_FALSE(spiel.throwArrowShown());
    EXPECT_FALSE(spiel.startThrow().angenommen);
    EXPECT_TRUE(spiel.canTake());

    spiel.release(3);
    EXPECT_TRUE(spiel.canThrow());
    EXPECT_TRUE(spiel.throwArrowShown());
    throwDice({5});
    EXPECT_EQ(values(), (std::vector<int>{6, 6, 6, 5, 1}));
    // 750 = 600 for the triple of sixes + 50 for the single five + 100 for the single one.
    EXPECT_EQ(spiel.Zwischenstand(), 750);
}

// No die can be held during the first spin of an attempt. During a later spin nothing can change,
// and the counter stays at 2.
TEST_F(ThrowsTest, ClicksOnSpinningDiceChangeNothing)
{
    spiel.startNewGame();
    spiel.startThrow();
    EXPECT_FALSE(spiel.hold(0).angenommen) << "first spin of an attempt";
    random.push({1, 2, 3, 4, 6});
    spiel.stopSpin();
    EXPECT_FALSE(spiel.held(0));

    spiel.hold(4);
    spiel.startThrow();
    EXPECT_FALSE(spiel.canHold(1));
    EXPECT_FALSE(spiel.canRelease(4));
    EXPECT_FALSE(spiel.hold(1).angenommen);
    EXPECT_FALSE(spiel.release(4).angenommen);
    EXPECT_FALSE(spiel.takePoints().angenommen);
    EXPECT_FALSE(spiel.startThrow().angenommen);
    EXPECT_EQ(spiel.Wurfzaehler(), 2);
    EXPECT_FALSE(spiel.canThrow());
    EXPECT_TRUE(spiel.heldDieToolTip().empty());

    // Four values go to dice 0 to 3, while the held die 4 keeps its 6.
    random.push({2, 2, 2, 3});
    spiel.stopSpin();
    EXPECT_TRUE(spiel.held(4));
    EXPECT_EQ(values(), (std::vector<int>{2, 2, 2, 3, 6}));
}

// Indices -1 and DiceCount are refused, and value() reports 0 outside the range.
TEST_F(ThrowsTest, DieNumbersOutsideTheFiveAreRefused)
{
    spiel.startNewGame();
    throwDice({1, 2, 3, 4, 6});
    EXPECT_FALSE(spiel.hold(-1).angenommen);
    EXPECT_FALSE(spiel.hold(DiceCount).angenommen);
    EXPECT_FALSE(spiel.release(DiceCount).angenommen);
    EXPECT_EQ(spiel.value(DiceCount), 0);
}

} // namespace
