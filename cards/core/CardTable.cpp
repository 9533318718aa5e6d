/*
 * Pairs a CardDraw for the drawn flags with an array of values. Drawing and resetting go straight
 * to the CardDraw, and every access by card number checks the number first.
 */
#include "cards/core/CardTable.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace cards {

CardTable::CardTable()
{
    KartenwerteSetzen();
}

void CardTable::KartenwerteSetzen()
{
    for (int card = 1; card <= CardCount; ++card) {
        // wert() throws for no card, but this loop stays within 1 to 52.
        wert(card) = defaultValue(card);
    }
}

void CardTable::KartenZuruecksetzen()
{
    ziehung_.KartenZuruecksetzen();
}

std::optional<int> CardTable::KarteZiehen(platform::RandomSource& random)
{
    return ziehung_.KarteZiehen(random);
}

KartenDaten CardTable::karte(int card) const
{
    if (!isCard(card)) {
        throw std::out_of_range("no card number: " + std::to_string(card));
    }
    // werte_ has no slot for 0, so card n sits at n - 1, unlike the drawn flags.
    return {ziehung_.gezogen(card), werte_[static_cast<std::size_t>(card - 1)]};
}

int& CardTable::wert(int card)
{
    if (!isCard(card)) {
        throw std::out_of_range("no card number: " + std::to_string(card));
    }
    return werte_[static_cast<std::size_t>(card - 1)];
}

void CardTable::setWert(int card, int neu)
{
    wert(card) = neu;
}

} // namespace cards
