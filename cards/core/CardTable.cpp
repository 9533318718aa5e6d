#include "cards/core/CardTable.h"

#include "platform/core/RandomSource.h"

#include <algorithm>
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
        record(card).Wert = defaultValue(card);
    }
}

void CardTable::KartenZuruecksetzen()
{
    for (KartenDaten& daten : karten_) {
        daten.Gezogen = false;
    }
}

// One bounded draw over the undrawn cards in number order: uniform, and it cannot
// search for ever when few or no cards are left.
std::optional<int> CardTable::KarteZiehen(platform::RandomSource& random)
{
    const int undrawn = CardCount - anzahlGezogen();
    if (undrawn == 0) {
        return std::nullopt;
    }
    int skip = random.draw(0, undrawn - 1);
    for (int card = 1; card <= CardCount; ++card) {
        KartenDaten& daten = record(card);
        if (daten.Gezogen) {
            continue;
        }
        if (skip == 0) {
            daten.Gezogen = true;
            return card;
        }
        --skip;
    }
    return std::nullopt;
}

const KartenDaten& CardTable::karte(int card) const
{
    if (!isCard(card)) {
        throw std::out_of_range("no card number: " + std::to_string(card));
    }
    return karten_[static_cast<std::size_t>(card - 1)];
}

KartenDaten& CardTable::record(int card)
{
    return const_cast<KartenDaten&>(std::as_const(*this).karte(card));
}

void CardTable::setWert(int card, int wert)
{
    record(card).Wert = wert;
}

int CardTable::anzahlGezogen() const
{
    return static_cast<int>(std::count_if(karten_.begin(), karten_.end(),
                                          [](const KartenDaten& d) { return d.Gezogen; }));
}

} // namespace cards
