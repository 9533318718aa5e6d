/*
 * Tests how ziffernFuer lays a number out on a digit display. The digits come units first, padded
 * with blanks. The tests cover overflow to nines or to blanks under a ZiffernRegel, minimum places
 * filled with zeros, and reading a number from text.
 */
#include "shell/core/Ziffern.h"

#include <gtest/gtest.h>

using shell::kLeer;
using shell::ziffernFuer;
using shell::ZiffernRegel;

namespace {

// B is a short name for the blank marker, so the expected rows stay readable.
constexpr int B = kLeer;
// This rule requires at least two places, even for 0.
constexpr ZiffernRegel zweiMindestens{2};
// This rule requires at least one place. A number too long to fit blanks every place instead of
// showing nines.
constexpr ZiffernRegel einerUndLeerDrueber{1, ZiffernRegel::Ueberlauf::Leer};

struct Fall {
    long long zahl;
    int stellen;
    ZiffernRegel regel;
    std::vector<int> ziffern; // units first
};

TEST(Ziffern, NumbersByTheirDisplaysRules)
{
    const std::vector<Fall> faelle{
        // Right-aligned, blanks in front; 0 and negative numbers blank.
        {12000, 7, {}, {0, 0, 0, 2, 1, B, B}},
        {7, 7, {}, {7, B, B, B, B, B, B}},
        {15, 2, {}, {5, 1}},
        {0, 6, {}, {B, B, B, B, B, B}},
        {-40, 6, {}, {B, B, B, B, B, B}},
        {50, 4, {}, {0, 5, B, B}},
        {49500, 6, {}, {0, 0, 5, 9, 4, B}},
        // Too many digits: all nines.
        {1234567, 6, {}, {9, 9, 9, 9, 9, 9}},
        {999999, 6, {}, {9, 9, 9, 9, 9, 9}},
        // Minimum places: zeros in front, also for the number 0.
        {0, 5, zweiMindestens, {0, 0, B, B, B}},
        {50, 5, zweiMindestens, {0, 5, B, B, B}},
        {40000, 5, zweiMindestens, {0, 0, 0, 0, 4}},
        {-1, 5, zweiMindestens, {B, B, B, B, B}},
        {50, 4, {1}, {0, 5, B, B}},
        {2000, 4, {1}, {0, 0, 0, 2}},
        {7, 2, {1}, {7, B}},
        {21, 2, {1}, {1, 2}},
        // A two-place counter that blanks what it cannot show.
        {0, 2, einerUndLeerDrueber, {0, B}},
        {9, 2, einerUndLeerDrueber, {9, B}},
        {99, 2, einerUndLeerDrueber, {9, 9}},
        {100, 2, einerUndLeerDrueber, {B, B}},
    };
    // Example: 12000 in 7 places gives units first 0,0,0,2,1, then two blanks for the unused top
    // places.
    for (const Fall& f : faelle) {
        EXPECT_EQ(ziffernFuer(f.zahl, f.stellen, f.regel), f.ziffern)
            << f.zahl << " in " << f.stellen << " places";
    }
}

TEST(Ziffern, TextIsReadAsANumberAndDamagedTextIsBlank)
{
    // The text "100" is read as 100. With the default rule it overflows two places and shows 9,9.
    EXPECT_EQ(ziffernFuer(std::string("100"), 2), (std::vector<int>{9, 9}));
    EXPECT_EQ(ziffernFuer(std::string("9500"), 6), (std::vector<int>{0, 0, 5, 9, B, B}));
    EXPECT_EQ(ziffernFuer(std::string("abc"), 6), std::vector<int>(6, B));
    EXPECT_EQ(ziffernFuer(std::string(""), 6), std::vector<int>(6, B));
    // Text goes through the same rule. "0" with two minimum places gives two zeros, while
    // unreadable text is blank in every place.
    EXPECT_EQ(ziffernFuer(std::string("0"), 2, zweiMindestens), std::vector<int>(2, 0));
    EXPECT_EQ(ziffernFuer(std::string("x"), 2, zweiMindestens), std::vector<int>(2, B));
}

} // namespace
