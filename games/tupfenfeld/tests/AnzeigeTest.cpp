/*
 * Checks the digit places that Stellen and LevelZiffern give, including the leading blanks, the
 * cap at the largest number that fits, and negative values.
 */
#include "tupfenfeld/rules/Anzeige.h"

#include <gtest/gtest.h>

using namespace tupfenfeld;

namespace {

// Leftmost place first, blanks as ' '.
std::string zeige(const std::vector<int>& stellen)
{
    std::string text;
    // The places come rightmost first, so the loop walks them backwards to print the leftmost
    // place first.
    for (auto it = stellen.rbegin(); it != stellen.rend(); ++it) {
        text += *it == LeereStelle ? ' ' : static_cast<char>('0' + *it);
    }
    return text;
}

TEST(Anzeige, NumbersStandRightAlignedWithBlanksBefore)
{
    struct Fall {
        std::int64_t wert;
        int stellen;
        std::string zeigt;
    };
    // Seven digits into six places shows 999999, and a negative value leaves only blanks.
    const Fall faelle[] = {{0, 6, "     0"},      {5, 6, "     5"},       {45, 6, "    45"},
                           {1234, 6, "  1234"},   {99999, 6, " 99999"},   {100000, 6, "100000"},
                           {123456, 6, "123456"}, {1000000, 6, "999999"}, {9999, 5, " 9999"},
                           {19600, 5, "19600"},   {-3, 5, "     "}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(zeige(Stellen(f.wert, f.stellen)), f.zeigt) << f.wert;
    }
}

TEST(Anzeige, LevelShowsOneDigitUpToNine)
{
    EXPECT_EQ(zeige(LevelZiffern(0)), " 0");
    EXPECT_EQ(zeige(LevelZiffern(5)), " 5");
    // A level above nine fills both places with blanks instead of digits.
    EXPECT_EQ(zeige(LevelZiffern(12)), "  ");
}

} // namespace
