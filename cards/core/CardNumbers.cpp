/*
 * Maps a card number to suit and rank by dividing its zero-based number by the suit size, and maps
 * back by multiplying. Names and default values are looked up from the rank.
 */
#include "cards/core/CardNumbers.h"

#include <array>
#include <stdexcept>
#include <string>

namespace cards {

namespace {

void requireCard(int card)
{
    if (!isCard(card)) {
        throw std::out_of_range("no card number: " + std::to_string(card));
    }
}

} // namespace

Suit suitOf(int card)
{
    requireCard(card);
    // Card 14: (14 - 1) / 13 = 1, which is Herz.
    return static_cast<Suit>((card - 1) / SuitSize);
}

Rank rankOf(int card)
{
    requireCard(card);
    // Card 14: 13 % 13 + 1 = 1, which is Zwei; card 13 gives 13, which is As.
    return static_cast<Rank>((card - 1) % SuitSize + 1);
}

int cardNumber(Suit suit, Rank rank)
{
    // No range check here. Pik (2) and As (13) give 2 * 13 + 13 = 39.
    return static_cast<int>(suit) * SuitSize + static_cast<int>(rank);
}

std::string_view suitName(Suit suit)
{
    static constexpr std::array<std::string_view, 4> names{"Karo", "Herz", "Pik", "Kreuz"};
    return names.at(static_cast<std::size_t>(suit));
}

std::string_view rankName(Rank rank)
{
    static constexpr std::array<std::string_view, SuitSize> names{
        "Zwei", "Drei", "Vier", "F\u00fcnf", "Sechs",      "Sieben", "Acht",
        "Neun", "Zehn", "Bube", "Dame",      "K\u00f6nig", "As"};
    return names.at(static_cast<std::size_t>(rank) - 1);
}

int defaultValue(int card)
{
    const Rank rank = rankOf(card);
    // As is 13 in the enum but is worth 1. Every other rank is worth rank + 1, so Zwei (1) gives 2
    // and König (12) gives 13.
    return rank == Rank::As ? 1 : static_cast<int>(rank) + 1;
}

} // namespace cards
