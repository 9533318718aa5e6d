// The commands around the dice: what they ask, and the arrows and controls they offer.
#include "wurfkaskade/tests/SpielFixture.h"

using namespace wurfkaskade;

namespace {

using BefehleTest = SpielFixture;

TEST_F(BefehleTest, OnlyTheFirstNewGameOfARunStartsWithoutAQuestion)
{
    const Ergebnis first = spiel.NeuesSpielKlicken();
    EXPECT_EQ(first.meldung, Meldung::Keine);
    EXPECT_EQ(first.sounds, Sounds{DiceSound});
    EXPECT_TRUE(spiel.gameRunning());
    EXPECT_FALSE(spiel.startButtonShown());
    EXPECT_FALSE(spiel.newRoundOffered());

    playAttempt({5, 5, 2, 3, 4});
    const Ergebnis second = spiel.NeuesSpielKlicken();
    EXPECT_EQ(second.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(second.sounds, Sounds{shell::Klang::Frage});
    EXPECT_EQ(spiel.Punktestand(), 100) << "asking changes nothing of the game";
    EXPECT_EQ(spiel.Versuch(), 2);

    spiel.NeuesSpielBestaetigt();
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.Versuch(), 1);
}

TEST_F(BefehleTest, QuittingAsksOnlyWhilePointsAreAtStake)
{
    EXPECT_TRUE(spiel.BeendenKlicken().programmEnde);
    spiel.startNewGame();
    playAttempt({2, 2, 3, 4, 6});
    EXPECT_TRUE(spiel.BeendenKlicken().programmEnde) << "a total of 0";
    playAttempt({1, 2, 2, 3, 4});
    const Ergebnis asked = spiel.BeendenKlicken();
    EXPECT_FALSE(asked.programmEnde);
    EXPECT_EQ(asked.meldung, Meldung::BeendenFrage);
    EXPECT_EQ(asked.sounds, Sounds{shell::Klang::Frage});
}

TEST_F(BefehleTest, StartArrowBlinksUntilTheFirstThrowAndAgainAfterTheGame)
{
    EXPECT_TRUE(spiel.startArrowBlinks());
    EXPECT_EQ(spiel.startArrowPicture(), 0);
    EXPECT_TRUE(spiel.BlinkenderStart().angenommen);
    EXPECT_EQ(spiel.startArrowPicture(), 1);
    spiel.BlinkenderStart();
    EXPECT_EQ(spiel.startArrowPicture(), 0);

    spiel.startNewGame();
    EXPECT_TRUE(spiel.startArrowBlinks()) << "cmdNeu leaves it blinking";
    EXPECT_TRUE(spiel.startButtonShown());
    spiel.startThrow();
    EXPECT_FALSE(spiel.startArrowBlinks());
    EXPECT_EQ(spiel.startArrowPicture(), -1);
    EXPECT_FALSE(spiel.BlinkenderStart().angenommen);
    random.push({5, 5, 2, 3, 4});
    spiel.stopSpin();
    spiel.takePoints();
    while (!spiel.gameOver()) {
        playAttempt({5, 5, 2, 3, 4});
    }
    EXPECT_FALSE(spiel.startArrowBlinks());
    EXPECT_FALSE(spiel.newRoundOffered());

    spiel.ExternesEnde();
    EXPECT_TRUE(spiel.startArrowBlinks());
    EXPECT_EQ(spiel.startArrowPicture(), -1) << "blank until the first tick";
    EXPECT_TRUE(spiel.startButtonShown());
    EXPECT_TRUE(spiel.newRoundOffered());
    spiel.BlinkenderStart();
    EXPECT_NE(spiel.startArrowPicture(), -1);

    spiel.NeuesSpielKlicken();
    EXPECT_FALSE(spiel.startArrowBlinks()) << "stopped also when the question follows";
    EXPECT_EQ(spiel.startArrowPicture(), -1);
}

TEST_F(BefehleTest, ThrowArrowFollowsTheCommandsButNotCmdNeu)
{
    spiel.startNewGame();
    EXPECT_FALSE(spiel.throwArrowShown()) << "cmdNeu leaves it as it was";
    spiel.NeuesSpielKlicken();
    EXPECT_FALSE(spiel.throwArrowShown()) << "not while the question is open";
    spiel.NeuesSpielBestaetigt();
    EXPECT_TRUE(spiel.throwArrowShown());
    spiel.startThrow();
    EXPECT_FALSE(spiel.throwArrowShown());
    random.push({1, 2, 2, 3, 4});
    spiel.stopSpin();
    EXPECT_TRUE(spiel.throwArrowShown());
    spiel.startNewGame();
    EXPECT_TRUE(spiel.throwArrowShown()) << "kept by cmdNeu";

    throwDice({1, 2, 2, 3, 4});
    throwDice({1, 2, 2, 3, 4});
    throwDice({1, 2, 2, 3, 4});
    EXPECT_FALSE(spiel.throwArrowShown()) << "after the third throw";
    spiel.takePoints();
    EXPECT_TRUE(spiel.throwArrowShown());
}

} // namespace
