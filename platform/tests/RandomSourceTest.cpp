/*
 * Checks the seeded random source for bounds, even coverage and reproducibility, and the scripted
 * source for handing out its values and refusing ones it cannot give.
 */
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace platform;

TEST(MtRandomSource, DrawsWithinBoundsAndCoversThem)
{
    MtRandomSource random(42);
    std::array<int, 6> seen{};
    // 6000 draws of 1..6 give about 1000 per face; more than 800 each allows for chance.
    for (int i = 0; i < 6000; ++i) {
        const int v = random.draw(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        // v - 1 maps faces 1..6 to indices 0..5.
        ++seen[static_cast<std::size_t>(v - 1)];
    }
    for (int count : seen) {
        EXPECT_GT(count, 800);
    }
}

TEST(MtRandomSource, SameSeedSameDrawsAndShuffle)
{
    MtRandomSource a(7), b(7);
    std::vector<int> x{1, 2, 3, 4, 5, 6, 7, 8}, y = x;
    a.shuffle(x);
    b.shuffle(y);
    EXPECT_EQ(x, y);
    // Sorted back to 1..8, the shuffle is shown to be a permutation.
    std::vector<int> sorted = x;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ScriptedRandomSource, HandsOutValuesAndRefusesStrayOnes)
{
    ScriptedRandomSource random({3, 9});
    EXPECT_EQ(random.draw(1, 6), 3);
    // 9 lies outside 1..6, so the second draw throws.
    EXPECT_THROW(random.draw(1, 6), std::logic_error);
    EXPECT_THROW(random.draw(1, 6), std::logic_error);
}
