#pragma once

#include <string_view>

namespace cards {

// Cards are numbered 1 to 52 in four blocks of thirteen, one per suit, each block
// running from Zwei up to As.
inline constexpr int CardCount = 52;
inline constexpr int SuitSize = 13;

enum class Suit { Karo, Herz, Pik, Kreuz };

enum class Rank {
    Zwei = 1,
    Drei,
    Vier,
    Fuenf,
    Sechs,
    Sieben,
    Acht,
    Neun,
    Zehn,
    Bube,
    Dame,
    Koenig,
    As
};

constexpr bool isCard(int card)
{
    return card >= 1 && card <= CardCount;
}

// Both throw std::out_of_range for a number outside 1 to 52.
Suit suitOf(int card);
Rank rankOf(int card);

int cardNumber(Suit suit, Rank rank);

// "Karo", "Herz", "Pik", "Kreuz" and "Zwei" ... "König", "As" (UTF-8).
std::string_view suitName(Suit suit);
std::string_view rankName(Rank rank);

// The value the card table starts with: Zwei 2 up to König 13, the ace 1.
int defaultValue(int card);

} // namespace cards
