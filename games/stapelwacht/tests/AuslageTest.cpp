/*
 * Checks the layout's geometry: which two places cover each upper place, where each place stands
 * in twips across four rows, and that place numbers outside the layout throw std::out_of_range.
 */
#include "stapelwacht/rules/Auslage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

using namespace stapelwacht;

namespace {

TEST(Auslage, EachPlaceIsCoveredByTheTwoPlacesOverlappingIt)
{
    // Place p of the upper rows is covered by deckende[p]; place 3, for instance, is freed only
    // when places 9 and 10 are both gone.
    const std::pair<int, int> deckende[18] = {
        {3, 4},   {5, 6},   {7, 8},   {9, 10},  {10, 11}, {12, 13}, {13, 14}, {15, 16}, {16, 17},
        {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 26}, {26, 27}};
    for (int p = 0; p < 18; ++p) {
        EXPECT_EQ(deckendePlaetze(p), deckende[p]) << "place " << p;
    }
    // The bottom row, from ErsterUntererPlatz on, has nothing covering it, so deckendePlaetze
    // yields nullopt there.
    for (int p = ErsterUntererPlatz; p < PlatzAnzahl; ++p) {
        EXPECT_EQ(deckendePlaetze(p), std::nullopt) << "place " << p;
    }
}

TEST(Auslage, PlacesStandInFourRows)
{
    struct Fall {
        int platz;
        TwipPunkt ort;
    };
    // Rows start at 3200, 2500, 2100 and 1600 twips from the left; the top row steps by 3500 and
    // the others by 1165, so place 17 lies eight steps right of place 9.
    const Fall faelle[] = {{0, {3200, 270}},
                           {1, {6700, 270}},
                           {2, {10200, 270}},
                           {3, {2500, 870}},
                           {4, {2500 + 1165, 870}},
                           {7, {9600, 870}},
                           {8, {10765, 870}},
                           {9, {2100, 1470}},
                           {17, {2100 + 8 * 1165, 1470}},
                           {18, {1600, 2070}},
                           {27, {1600 + 9 * 1165, 2070}}};
    for (const Fall& c : faelle) {
        EXPECT_EQ(KartenPlatzPosition(c.platz), c.ort) << "place " << c.platz;
    }
    // Passing a place width of 1050 shrinks the step to 1150, which moves place 27 to 1600 + 9 ×
    // 1150.
    EXPECT_EQ(KartenPlatzPosition(27, 1050), (TwipPunkt{1600 + 9 * 1150, 2070}));
}

TEST(Auslage, UnknownPlaceIsRefused)
{
    EXPECT_THROW(deckendePlaetze(28), std::out_of_range);
    EXPECT_THROW(KartenPlatzPosition(-1), std::out_of_range);
}

} // namespace
