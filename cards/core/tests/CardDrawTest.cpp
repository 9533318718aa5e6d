/*
 * Checks CardDraw with a seeded and a scripted random source. Each undrawn card comes exactly
 * once, cards marked beforehand never come, and a full table draws nothing.
 */
#include "cards/core/CardDraw.h"
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <set>

using cards::CardDraw;

TEST(CardDraw, DrawsEveryUndrawnCardOnceThenReturnsNoneInsteadOfSearching)
{
    platform::MtRandomSource random(7);
    CardDraw tabelle;
    // Marking two cards beforehand leaves 50 to draw.
    tabelle.markieren(13);
    tabelle.markieren(52);
    std::set<int> gezogen;
    for (int i = 0; i < 50; ++i) {
        const auto karte = tabelle.KarteZiehen(random);
        ASSERT_TRUE(karte.has_value());
        EXPECT_TRUE(gezogen.insert(*karte).second) << "drawn twice: " << *karte;
    }
    EXPECT_EQ(gezogen.count(13) + gezogen.count(52), 0u);
    EXPECT_EQ(tabelle.anzahlGezogen(), 52);
    // The failed draw marks nothing, so the count stays at 52.
    EXPECT_FALSE(tabelle.KarteZiehen(random).has_value());
    EXPECT_EQ(tabelle.anzahlGezogen(), 52);

    tabelle.KartenZuruecksetzen();
    EXPECT_EQ(tabelle.anzahlGezogen(), 0);
    EXPECT_TRUE(tabelle.KarteZiehen(random).has_value());
}

TEST(CardDraw, TheLastUndrawnCardIsTheOneReturned)
{
    // With one undrawn card the only allowed position is 0, so the script needs just that value.
    platform::ScriptedRandomSource random({0});
    CardDraw tabelle;
    for (int n = 1; n <= 52; ++n) {
        if (n != 30) {
            tabelle.markieren(n);
        }
    }
    EXPECT_EQ(tabelle.KarteZiehen(random), 30);
    // 53 is one past the deck, so markieren throws.
    EXPECT_THROW(tabelle.markieren(53), std::out_of_range);
}
