#include "wurfkaskade/tests/SpielFixture.h"

#include "wurfkaskade/rules/Anzeigen.h"

using namespace wurfkaskade;

namespace {

constexpr int B = shell::kLeer;
using Places = std::vector<int>;

using DisplaysTest = SpielFixture;

TEST_F(DisplaysTest, AllBlankBeforeTheFirstGame)
{
    EXPECT_EQ(pointsDigits(spiel), (Places{B, B, B, B}));
    EXPECT_EQ(totalDigits(spiel), (Places{B, B, B, B, B}));
    EXPECT_EQ(attemptDigits(spiel), (Places{B, B}));
}

TEST_F(DisplaysTest, PointsShowEachThrowAndGoBlankOnTheTake)
{
    spiel.startNewGame();
    spiel.startThrow();
    EXPECT_EQ(pointsDigits(spiel), (Places{B, B, B, B}));
    random.push({1, 1, 1, 5, 2});
    spiel.stopSpin();
    EXPECT_EQ(pointsDigits(spiel), (Places{0, 5, 0, 1}));

    spiel.startThrow();
    EXPECT_EQ(pointsDigits(spiel), (Places{0, 5, 0, 1})) << "kept while spinning";
    random.push({5, 2, 3, 4, 4});
    spiel.stopSpin();
    EXPECT_EQ(pointsDigits(spiel), (Places{0, 5, B, B}));

    spiel.takePoints();
    EXPECT_EQ(pointsDigits(spiel), (Places{B, B, B, B}));
    throwDice({2, 2, 3, 4, 6});
    EXPECT_EQ(pointsDigits(spiel), (Places{B, B, B, B})) << "no points show blank";
}

TEST_F(DisplaysTest, TotalIsBlankUntilTheFirstTakeAndKeptAfterTheGame)
{
    spiel.startNewGame();
    EXPECT_EQ(totalDigits(spiel), (Places{B, B, B, B, B}));
    playAttempt({2, 2, 3, 4, 6});
    EXPECT_EQ(totalDigits(spiel), (Places{0, 0, B, B, B}));
    playAttempt({1, 3, 4, 5, 6});
    EXPECT_EQ(totalDigits(spiel), (Places{0, 5, 1, B, B}));
    for (int attempt = 3; attempt <= AttemptsPerGame; ++attempt) {
        playAttempt({4, 4, 4, 4, 4});
    }
    spiel.ExternesEnde();
    EXPECT_EQ(spiel.Punktestand(), 36150);
    EXPECT_EQ(totalDigits(spiel), (Places{0, 5, 1, 6, 3}));
    spiel.startNewGame();
    EXPECT_EQ(totalDigits(spiel), (Places{B, B, B, B, B}));
}

TEST_F(DisplaysTest, AttemptsBelowTenShowOneDigitInEveryGame)
{
    for (int game = 0; game < 2; ++game) {
        spiel.startNewGame();
        EXPECT_EQ(attemptDigits(spiel), (Places{1, B}));
        for (int attempt = 2; attempt <= 9; ++attempt) {
            playAttempt({2, 2, 3, 4, 6});
            EXPECT_EQ(attemptDigits(spiel), (Places{attempt, B}));
        }
        playAttempt({2, 2, 3, 4, 6});
        EXPECT_EQ(attemptDigits(spiel), (Places{0, 1}));
        while (!spiel.gameOver()) {
            playAttempt({2, 2, 3, 4, 6});
        }
        EXPECT_EQ(attemptDigits(spiel), (Places{1, 2}));
    }
}

} // namespace
