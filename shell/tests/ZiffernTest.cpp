#include "shell/core/Ziffern.h"

#include <gtest/gtest.h>

using shell::kLeer;
using shell::ziffernFuer;

TEST(Ziffern, RightAlignedWithBlanksInFront)
{
    EXPECT_EQ(ziffernFuer(12000LL, 7), (std::vector<int>{0, 0, 0, 2, 1, kLeer, kLeer}));
    EXPECT_EQ(ziffernFuer(7LL, 7), (std::vector<int>{7, kLeer, kLeer, kLeer, kLeer, kLeer, kLeer}));
    EXPECT_EQ(ziffernFuer(15LL, 2), (std::vector<int>{5, 1}));
}

TEST(Ziffern, ZeroNegativeAndDamagedAreBlank)
{
    const std::vector<int> blank(6, kLeer);
    EXPECT_EQ(ziffernFuer(0LL, 6), blank);
    EXPECT_EQ(ziffernFuer(-40LL, 6), blank);
    EXPECT_EQ(ziffernFuer(std::string("abc"), 6), blank);
    EXPECT_EQ(ziffernFuer(std::string(""), 6), blank);
}

TEST(Ziffern, TooManyDigitsClampToNines)
{
    EXPECT_EQ(ziffernFuer(1234567LL, 6), std::vector<int>(6, 9));
    EXPECT_EQ(ziffernFuer(std::string("100"), 2), (std::vector<int>{9, 9}));
}
