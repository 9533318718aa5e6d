/*
 * Checks the scoring of five dice with a table of throws and their points, the street and
 * five-of-a-kind tests, and a sweep over every possible throw. A street or five of a kind scores
 * 2000. A triple of ones scores 1000, and a triple of any other value scores 100 times that value.
 * Each remaining 1 adds 100 and each remaining 5 adds 50; other leftover dice add nothing.
 */
#include "wurfkaskade/rules/Wertung.h"

#include <gtest/gtest.h>

#include <algorithm>

using wurfkaskade::Wurf;

namespace {

// One table row: the throw, its expected points, and a reason printed when the check fails.
struct WertungFall {
    Wurf wurf;
    int punkte;
    const char* grund;
};

class WertungTabelle : public ::testing::TestWithParam<WertungFall> {};

TEST_P(WertungTabelle, ScoresTheFiveDice)
{
    const WertungFall& c = GetParam();
    EXPECT_EQ(wurfkaskade::WurfBewerten(c.wurf), c.punkte) << c.grund;
}

// For example, 6, 6, 6, 1, 1 gives 600 + 100 + 100 = 800. With no triple, 1, 1, 5, 5, 3 gives 100
// + 100 + 50 + 50 = 300.
INSTANTIATE_TEST_SUITE_P(
    Wuerfe, WertungTabelle,
    ::testing::Values(WertungFall{{1, 2, 3, 4, 5}, 2000, "low street"},
                      WertungFall{{6, 4, 2, 5, 3}, 2000, "high street in any order"},
                      WertungFall{{1, 3, 4, 5, 6}, 150, "gap: no street, single 1 and 5"},
                      WertungFall{{1, 2, 3, 4, 6}, 100, "gap: no street, single 1"},
                      WertungFall{{4, 4, 4, 4, 4}, 2000, "five of a kind"},
                      WertungFall{{1, 1, 1, 1, 1}, 2000, "five ones, not triple plus singles"},
                      WertungFall{{5, 5, 5, 5, 5}, 2000, "five fives"},
                      WertungFall{{1, 1, 1, 5, 2}, 1050, "triple of ones, single 5"},
                      WertungFall{{1, 1, 1, 1, 5}, 1150, "triple of ones, single 1 and 5"},
                      WertungFall{{5, 5, 5, 5, 3}, 550, "triple of fives, single 5"},
                      WertungFall{{5, 5, 5, 5, 1}, 650, "triple of fives, single 5 and 1"},
                      WertungFall{{6, 6, 6, 1, 1}, 800, "triple of sixes, two single ones"},
                      WertungFall{{3, 1, 3, 5, 3}, 450, "triple of threes between singles"},
                      WertungFall{{4, 4, 4, 4, 2}, 400, "four of a kind is only a triple"},
                      WertungFall{{2, 2, 2, 4, 6}, 200, "triple of twos"},
                      WertungFall{{2, 2, 2, 3, 3}, 200, "full house is only a triple"},
                      WertungFall{{1, 1, 5, 5, 3}, 300, "no triple: two ones, two fives"},
                      WertungFall{{2, 2, 3, 4, 6}, 0, "nothing scores"},
                      WertungFall{{3, 3, 4, 4, 6}, 0, "pairs score nothing"}));

// Streets are recognised in any order, both 1 to 5 and 2 to 6. Five equal values count only when
// all five match.
TEST(WertungTest, TellsStreetsAndFiveOfAKindApart)
{
    EXPECT_TRUE(wurfkaskade::IstStrasse({5, 4, 3, 2, 1}));
    EXPECT_TRUE(wurfkaskade::IstStrasse({2, 6, 3, 5, 4}));
    EXPECT_FALSE(wurfkaskade::IstStrasse({1, 2, 3, 4, 4}));
    EXPECT_FALSE(wurfkaskade::IstStrasse({1, 2, 4, 5, 6}));
    EXPECT_TRUE(wurfkaskade::SindFuenfGleiche({6, 6, 6, 6, 6}));
    EXPECT_FALSE(wurfkaskade::SindFuenfGleiche({6, 6, 6, 6, 1}));
    EXPECT_FALSE(wurfkaskade::SindFuenfGleiche({1, 6, 6, 6, 6}));
}

// Over every throw of five dice: the points are a multiple of 50 up to 2000
// and depend only on the values, not on the order of the dice.
TEST(WertungTest, EveryThrowScoresWithinBoundsWhateverTheOrder)
{
    Wurf wurf{};
    // Counts through all 6^5 = 7776 throws.
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
        int rest = code;
        for (int& wert : wurf) {
            // Each base-6 digit of code, plus one, is a die value; code 7 gives 2, 2, 1, 1, 1.
            wert = rest % 6 + 1;
            rest /= 6;
        }
        const int punkte = wurfkaskade::WurfBewerten(wurf);
        ASSERT_GE(punkte, 0);
        ASSERT_LE(punkte, 2000);
        ASSERT_EQ(punkte % 50, 0);
        // Sorting and then reversing checks two more orders of the same values.
        Wurf sortiert = wurf;
        std::sort(sortiert.begin(), sortiert.end());
        ASSERT_EQ(wurfkaskade::WurfBewerten(sortiert), punkte);
        std::reverse(sortiert.begin(), sortiert.end());
        ASSERT_EQ(wurfkaskade::WurfBewerten(sortiert), punkte);
    }
}

} // namespace
