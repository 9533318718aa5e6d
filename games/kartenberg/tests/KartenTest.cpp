/*
 * Checks the card table and the triangle's geometry. The table is checked for record 0 being no
 * card, each rank keeping its value across four suits of 13, drawing without repeats until all 52
 * are out, and putting back only unbound cards. The layout checks cover place and marker positions
 * in twips, and which two places of the next row cover each place. Places in the bottom row are
 * covered by none.
 */
#include "kartenberg/rules/Karten.h"
#include "kartenberg/rules/Layout.h"
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace kartenberg;

namespace {

TEST(KartenTabelle, RecordZeroIsNoCardAndRanksHaveTheirValues)
{
    const KartenTabelle t;
    EXPECT_EQ(t.karte(0).Name, "");
    EXPECT_EQ(t.karte(0).Wert, 0);
    // Records 1 to 12 run Zwei to König with values 2 to 13, and record 13 ends the suit with the
    // As at value 1.
    EXPECT_EQ(t.karte(13).Name, "As"); // Karo As
    EXPECT_EQ(t.karte(13).Wert, 1);
    EXPECT_EQ(t.karte(12).Name, "König");
    EXPECT_EQ(t.karte(12).Wert, 13);
    EXPECT_EQ(t.karte(1).Name, "Zwei");
    EXPECT_EQ(t.karte(1).Wert, 2);
    // Each later suit repeats the first at an offset of 13. For example, 2 + 13 * 3 = 41 has the
    // Zwei's name and value 2.
    for (int n = 1; n <= 13; ++n) {
        for (int suit = 1; suit < 4; ++suit) {
            EXPECT_EQ(t.karte(n + 13 * suit).Wert, t.karte(n).Wert);
            EXPECT_EQ(t.karte(n + 13 * suit).Name, t.karte(n).Name);
        }
    }
    // The last suit ends at record 52, so 53 lies outside the table.
    EXPECT_THROW(t.karte(53), std::out_of_range);
}

TEST(KartenTabelle, DrawsOnlyUndrawnCardsUntilNoneIsLeft)
{
    KartenTabelle t;
    // A fixed seed keeps the draws the same on every run.
    platform::MtRandomSource random(7);
    std::set<int> gezogen;
    for (int i = 0; i < 28; ++i) {
        const int n = t.KarteZiehen(random);
        EXPECT_TRUE(n >= 1 && n <= 52);
        // insert returns false for a card already in the set, so any repeat fails here.
        EXPECT_TRUE(gezogen.insert(n).second) << "card " << n << " drawn twice";
    }
    EXPECT_EQ(t.anzahlGezogen(), 28);
    // The drawn flags must match exactly the cards returned, with none extra and none missing.
    for (int n = 1; n <= 52; ++n) {
        EXPECT_EQ(t.gezogen(n), gezogen.count(n) == 1);
    }
    for (int i = 28; i < 52; ++i) {
        t.KarteZiehen(random);
    }
    // With all 52 drawn, nothing is left, so one more draw throws.
    EXPECT_THROW(t.KarteZiehen(random), std::logic_error);
}

TEST(KartenTabelle, RecycleReturnsOnlyUnboundCardsAndResetClearsBoth)
{
    KartenTabelle t;
    // Every draw gets the same scripted value, but a card is never drawn twice, so gebunden and
    // frei are two different cards.
    platform::ScriptedRandomSource random({0, 0, 0});
    const int gebunden = t.KarteZiehen(random);
    const int frei = t.KarteZiehen(random);
    t.binden(gebunden);
    // Only the bound card stays drawn; frei goes back.
    t.UngebundeneZuruecklegen();
    EXPECT_TRUE(t.gezogen(gebunden));
    EXPECT_FALSE(t.gezogen(frei));
    // Resetting clears both the drawn flag and the bound flag.
    t.KartenZuruecksetzen();
    EXPECT_FALSE(t.gezogen(gebunden));
    EXPECT_FALSE(t.karte(gebunden).Gebunden);
    EXPECT_EQ(t.anzahlGezogen(), 0);
}

TEST(Layout, PlacesAndMarkersLieWhereTheRowsPutThem)
{
    EXPECT_EQ(platzPosition(1), (TwipPunkt{5030, 100}));
    // A marker sits 400 twips right of and below its place, so place 28 lies at 8400, 2820.
    EXPECT_EQ(markerPosition(1), (TwipPunkt{5430, 500}));
    EXPECT_EQ(markerPosition(28), (TwipPunkt{8800, 3220}));
    // Place 15 is the fifth of row 5, where places start at 2870 and lie 1100 apart.
    EXPECT_EQ(platzPosition(15), (TwipPunkt{2870 + 4 * 1100, 1880}));
    // Row 6 begins 540 twips further left and 470 lower than row 5.
    EXPECT_EQ(platzPosition(16), (TwipPunkt{2330, 2350}));
    EXPECT_THROW(platzPosition(29), std::out_of_range);
}

// Holds a place and the two places expected to cover it.
struct Deckung {
    int platz, links, rechts;
};

class CoveringTable : public ::testing::TestWithParam<Deckung> {};

// Place p in row r is covered by p + r and p + r + 1. For example, 10 in row 4 gives 14 and 15,
// and 21 in row 6 gives 27 and 28.
TEST_P(CoveringTable, EachPlaceIsCoveredByTwoOfTheNextRow)
{
    const Deckende d = deckendePlaetze(GetParam().platz);
    EXPECT_EQ(d.links, GetParam().links);
    EXPECT_EQ(d.rechts, GetParam().rechts);
}

INSTANTIATE_TEST_SUITE_P(Places, CoveringTable,
                         ::testing::Values(Deckung{1, 2, 3}, Deckung{3, 5, 6}, Deckung{4, 7, 8},
                                           Deckung{6, 9, 10}, Deckung{10, 14, 15},
                                           Deckung{11, 16, 17}, Deckung{15, 20, 21},
                                           Deckung{16, 22, 23}, Deckung{21, 27, 28},
                                           Deckung{22, 0, 0}, Deckung{28, 0, 0}));

} // namespace
