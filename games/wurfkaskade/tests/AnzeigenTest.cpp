/*
 * Checks the digit strips built from the game: the throw's points, the total and the attempt
 * number. Each test drives the fixture's spiel through new games, throws and takes and compares
 * the strips after each step. The checks cover when each strip is blank and what stays on view
 * after a game ends.
 */
#include "wurfkaskade/tests/SpielFixture.h"

#include "wurfkaskade/rules/Anzeigen.h"

using namespace wurfkaskade;
using namespace wurfkaskade::test;

namespace {

// B marks a blank place. Each strip lists its places from the lowest digit up, so 1050 reads {0,
// 5, 0, 1}.
constexpr int B = shell::kLeer;
using Stellen = std::vector<int>;

using AnzeigenTest = SpielFixture;

TEST_F(AnzeigenTest, AllBlankBeforeTheFirstGame)
{
    EXPECT_EQ(zwischenstandZiffern(spiel), (Stellen{B, B, B, B}));
    EXPECT_EQ(punktestandZiffern(spiel), (Stellen{B, B, B, B, B}));
    EXPECT_EQ(versuchZiffern(spiel), (Stellen{B, B}));
}

TEST_F(AnzeigenTest, PointsShowEachThrowAndGoBlankOnTheTake)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    EXPECT_EQ(zwischenstandZiffern(spiel), (Stellen{B, B, B, B}));
    zufall.push({1, 1, 1, 5, 2});
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    EXPECT_EQ(zwischenstandZiffern(spiel), (Stellen{0, 5, 0, 1}));

    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    EXPECT_EQ(zwischenstandZiffern(spiel), (Stellen{0, 5, 0, 1})) << "kept while spinning";
    zufall.push({5, 2, 3, 4, 4});
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    // {5, 2, 3, 4, 4} scores only a single five, 50, so just the two low places are lit.
    EXPECT_EQ(zwischenstandZiffern(spiel), (Stellen{0, 5, B, B}));

    EXPECT_TRUE(spiel.Uebernehmen().angenommen);
    EXPECT_EQ(zwischenstandZiffern(spiel), (Stellen{B, B, B, B}));
    werfen({2, 2, 3, 4, 6});
    EXPECT_EQ(zwischenstandZiffern(spiel), (Stellen{B, B, B, B})) << "no points show blank";
}

TEST_F(AnzeigenTest, TotalIsBlankUntilTheFirstTakeAndKeptAfterTheGame)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_EQ(punktestandZiffern(spiel), (Stellen{B, B, B, B, B}));
    versuchSpielen({2, 2, 3, 4, 6});
    // A total of 0 still shows two zeros, while a throw worth nothing shows all blank.
    EXPECT_EQ(punktestandZiffern(spiel), (Stellen{0, 0, B, B, B}));
    versuchSpielen({1, 3, 4, 5, 6});
    EXPECT_EQ(punktestandZiffern(spiel), (Stellen{0, 5, 1, B, B}));
    for (int nr = 3; nr <= VersucheJeSpiel; ++nr) {
        versuchSpielen({4, 4, 4, 4, 4});
    }
    EXPECT_TRUE(spiel.ExternesEnde().angenommen);
    // Eighteen attempts of five fours at 2000 each, plus the 150 from the second attempt: 36000 +
    // 150.
    EXPECT_EQ(spiel.Punktestand(), 36150);
    EXPECT_EQ(punktestandZiffern(spiel), (Stellen{0, 5, 1, 6, 3}));
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_EQ(punktestandZiffern(spiel), (Stellen{B, B, B, B, B}));
}

TEST_F(AnzeigenTest, AttemptsBelowTenShowOneDigitInEveryGame)
{
    for (int spielNr = 0; spielNr < 2; ++spielNr) {
        EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
        EXPECT_EQ(versuchZiffern(spiel), (Stellen{1, B}));
        for (int nr = 2; nr <= 9; ++nr) {
            versuchSpielen({2, 2, 3, 4, 6});
            EXPECT_EQ(versuchZiffern(spiel), (Stellen{nr, B}));
        }
        versuchSpielen({2, 2, 3, 4, 6});
        // The tenth attempt is the first with two digits, again lowest first.
        EXPECT_EQ(versuchZiffern(spiel), (Stellen{0, 1}));
        while (!spiel.spielVorbei()) {
            versuchSpielen({2, 2, 3, 4, 6});
        }
        // After the twentieth take the counter stands at 21, and that value stays on view.
        EXPECT_EQ(versuchZiffern(spiel), (Stellen{1, 2}));
    }
}

} // namespace
