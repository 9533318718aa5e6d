/*
 * Checks how scores and two-place counters split into display digits, index 0 being the units
 * place; a place with nothing to show gets BlankDigit.
 */
#include "stapelwacht/rules/Displays.h"

#include <gtest/gtest.h>

using namespace stapelwacht;

namespace {

constexpr int B = BlankDigit;

TEST(Displays, ScoreFillsFromTheUnitsLeftwards)
{
    using Places = std::array<int, 6>;
    EXPECT_EQ(scoreDigits(std::nullopt), (Places{B, B, B, B, B, B}));
    // A zero score blanks every place, the same as no score at all.
    EXPECT_EQ(scoreDigits(0), (Places{B, B, B, B, B, B}));
    EXPECT_EQ(scoreDigits(600), (Places{0, 0, 6, B, B, B}));
    // 49500 fills the units up to the ten-thousands (0, 0, 5, 9, 4) and leaves the top place
    // blank.
    EXPECT_EQ(scoreDigits(49500), (Places{0, 0, 5, 9, 4, B}));
    EXPECT_EQ(scoreDigits(999999), (Places{9, 9, 9, 9, 9, 9}));
    // Scores of more than six digits show as 999999.
    EXPECT_EQ(scoreDigits(1234500), (Places{9, 9, 9, 9, 9, 9}));
}

TEST(Displays, TwoPlacesShowUnitsAloneBelowTen)
{
    using Places = std::array<int, 2>;
    EXPECT_EQ(twoPlaceDigits(9), (Places{9, B}));
    // A zero counter still shows its units digit, unlike a zero score.
    EXPECT_EQ(twoPlaceDigits(0), (Places{0, B}));
    EXPECT_EQ(twoPlaceDigits(23), (Places{3, 2}));
    EXPECT_EQ(twoPlaceDigits(99), (Places{9, 9}));
    // 100 does not fit in two places, so both stay blank.
    EXPECT_EQ(twoPlaceDigits(100), (Places{B, B}));
    EXPECT_EQ(twoPlaceDigits(std::nullopt), (Places{B, B}));
}

} // namespace
