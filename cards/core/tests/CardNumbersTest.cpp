/*
 * Checks the numbering in three ways: a table of named cards at the edges and inside of the suit
 * blocks, a round trip of every number through suit and rank, and the refusal of numbers outside
 * the deck.
 */
#include "cards/core/CardNumbers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

using namespace cards;

namespace {

struct NamedCard {
    int card;
    std::string suit;
    std::string rank;
    int value;
};

// gtest prints a parameter through PrintTo. Showing only the card number keeps failure messages
// short.
void PrintTo(const NamedCard& c, std::ostream* os)
{
    *os << "card " << c.card;
}

class CardNumbering : public testing::TestWithParam<NamedCard> {};

TEST_P(CardNumbering, NamesSuitRankAndDefaultValue)
{
    const NamedCard& c = GetParam();
    EXPECT_EQ(suitName(suitOf(c.card)), c.suit);
    EXPECT_EQ(rankName(rankOf(c.card)), c.rank);
    EXPECT_EQ(defaultValue(c.card), c.value);
    // cardNumber must undo suitOf and rankOf.
    EXPECT_EQ(cardNumber(suitOf(c.card), rankOf(c.card)), c.card);
}

// Each entry gives a card's suit, its rank name in UTF-8 as rankName returns it, and its default
// value. Cards 13, 26 and 52 check that As closes its block and is worth 1.
INSTANTIATE_TEST_SUITE_P(
    Blocks, CardNumbering,
    testing::Values(NamedCard{1, "Karo", "Zwei", 2}, NamedCard{4, "Karo", "F\u00fcnf", 5},
                    NamedCard{12, "Karo", "K\u00f6nig", 13}, NamedCard{13, "Karo", "As", 1},
                    NamedCard{14, "Herz", "Zwei", 2}, NamedCard{26, "Herz", "As", 1},
                    NamedCard{27, "Pik", "Zwei", 2}, NamedCard{38, "Pik", "K\u00f6nig", 13},
                    NamedCard{40, "Kreuz", "Zwei", 2}, NamedCard{48, "Kreuz", "Zehn", 10},
                    NamedCard{49, "Kreuz", "Bube", 11}, NamedCard{50, "Kreuz", "Dame", 12},
                    NamedCard{51, "Kreuz", "K\u00f6nig", 13}, NamedCard{52, "Kreuz", "As", 1}));

TEST(CardNumbers, EveryNumberIsOneSuitAndRank)
{
    for (int card = 1; card <= CardCount; ++card) {
        EXPECT_EQ(cardNumber(suitOf(card), rankOf(card)), card);
    }
    // Pik is block 2 and As is rank 13: 2 * 13 + 13 = 39.
    EXPECT_EQ(cardNumber(Suit::Pik, Rank::As), 39);
}

TEST(CardNumbers, NumbersOutsideTheDeckAreRefused)
{
    EXPECT_FALSE(isCard(0));
    EXPECT_FALSE(isCard(53));
    EXPECT_THROW(suitOf(0), std::out_of_range);
    EXPECT_THROW(rankOf(53), std::out_of_range);
    // defaultValue goes through rankOf, so it throws as well.
    EXPECT_THROW(defaultValue(-1), std::out_of_range);
}

} // namespace
