/*
 * Checks CardTable's default values, the restoring of values and the resetting of draws, and how a
 * draw uses its random source. A scripted source pins which undrawn card a value picks, and
 * RecordingSource logs every range a draw asks for.
 */
#include "cards/core/CardTable.h"

#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using cards::CardTable;

namespace {

// Records each range asked for and takes its upper end.
class RecordingSource : public platform::RandomSource {
public:
    // Returning hi always takes the last undrawn card, so the draws run from 52 down to 1.
    int draw(int lo, int hi) override
    {
        ranges.emplace_back(lo, hi);
        return hi;
    }
    std::vector<std::pair<int, int>> ranges;
};

TEST(CardTable, StartsWithDefaultValuesAndNothingDrawn)
{
    CardTable table;
    EXPECT_EQ(table.anzahlGezogen(), 0);
    // Kings are the twelfth card of each block: 12, 25, 38 and 51.
    for (int king : {12, 25, 38, 51}) {
        EXPECT_EQ(table.karte(king).Wert, 13);
    }
    for (int ace : {13, 26, 39, 52}) {
        EXPECT_EQ(table.karte(ace).Wert, 1);
    }
    EXPECT_EQ(table.karte(1).Wert, 2);
    EXPECT_FALSE(table.karte(1).Gezogen);
}

TEST(CardTable, KartenwerteSetzenRestoresDefaults)
{
    CardTable table;
    // Card 13 is Karo As, whose default is 1.
    table.setWert(13, 14);
    table.KartenwerteSetzen();
    EXPECT_EQ(table.karte(13).Wert, 1);
}

TEST(CardTable, ScriptedValuePicksAmongUndrawnCardsInNumberOrder)
{
    // Each value is a position among the undrawn cards, not a card number.
    platform::ScriptedRandomSource random({0, 0, 2});
    CardTable table;
    EXPECT_EQ(table.KarteZiehen(random), 1);
    EXPECT_EQ(table.KarteZiehen(random), 2);
    EXPECT_EQ(table.KarteZiehen(random), 5); // 3, 4, 5 are the undrawn cards 0, 1, 2
    EXPECT_TRUE(table.karte(5).Gezogen);
    EXPECT_FALSE(table.karte(3).Gezogen);
    EXPECT_EQ(table.anzahlGezogen(), 3);
}

TEST(CardTable, DrawIsUniformOverTheUndrawnRestAndEndsWhenAllAreDrawn)
{
    RecordingSource random;
    CardTable table;
    std::set<int> seen;
    for (int i = 0; i < 52; ++i) {
        const auto card = table.KarteZiehen(random);
        ASSERT_TRUE(card.has_value());
        EXPECT_TRUE(seen.insert(*card).second) << "drawn twice: " << *card;
        // The i-th draw asks for 0 to 51 - i, one position per undrawn card.
        EXPECT_EQ(random.ranges.back(), std::make_pair(0, 51 - i));
    }
    EXPECT_EQ(table.anzahlGezogen(), 52);
    EXPECT_EQ(table.KarteZiehen(random), std::nullopt);
    // KarteZiehen returns before asking the source when no card is undrawn.
    EXPECT_EQ(random.ranges.size(), 52u) << "no draw is asked for when no card is left";
}

TEST(CardTable, ResetMakesEveryCardDrawableAgainAndKeepsValues)
{
    platform::MtRandomSource random(7);
    CardTable table;
    // Card 26 is Herz As; its value 14 must survive the reset of draws.
    table.setWert(26, 14);
    for (int i = 0; i < 52; ++i) {
        table.KarteZiehen(random);
    }
    table.KartenZuruecksetzen();
    EXPECT_EQ(table.anzahlGezogen(), 0);
    EXPECT_EQ(table.karte(26).Wert, 14);
    std::set<int> seen;
    for (int i = 0; i < 52; ++i) {
        // A missing card would add 0 to the set. Size 52 with smallest element 1 shows that all 52
        // cards came.
        seen.insert(table.KarteZiehen(random).value_or(0));
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(*seen.begin(), 1);
}

TEST(CardTable, UnknownCardIsRefused)
{
    CardTable table;
    EXPECT_THROW(table.karte(0), std::out_of_range);
    EXPECT_THROW(table.setWert(53, 1), std::out_of_range);
}

} // namespace
