/*
 * Keeps one drawn flag per card number and hands out undrawn cards at random. KarteZiehen picks
 * among the cleared flags and sets the one it chose, markieren sets a flag without drawing,
 * KartenZuruecksetzen clears them all, and the two queries only read them.
 */
#include "gevierttanz/rules/Karten.h"

#include "cards/core/CardNumbers.h"
#include "platform/core/RandomSource.h"

#include <stdexcept>
#include <vector>

namespace gevierttanz {

void KartenTabelle::KartenZuruecksetzen()
{
    gezogen_.fill(false);
}

// One bounded draw over the undrawn cards in number order: uniform, and it ends even
// when a single card is left.
std::optional<int> KartenTabelle::KarteZiehen(platform::RandomSource& random)
{
    // Rebuilt in ascending order on each call; with cards 3 and 7 drawn it starts 1, 2, 4, 5, 6,
    // 8.
    std::vector<int> frei;
    for (int n = 1; n <= cards::CardCount; ++n) {
        if (!gezogen_[static_cast<std::size_t>(n)]) {
            frei.push_back(n);
        }
    }
    if (frei.empty()) {
        return std::nullopt;
    }
    const int karte =
        frei[static_cast<std::size_t>(random.draw(0, static_cast<int>(frei.size()) - 1))];
    gezogen_[static_cast<std::size_t>(karte)] = true;
    return karte;
}

void KartenTabelle::markieren(int karte)
{
    if (!cards::isCard(karte)) {
        throw std::out_of_range("no card");
    }
    gezogen_[static_cast<std::size_t>(karte)] = true;
}

bool KartenTabelle::gezogen(int karte) const
{
    // Numbers that isCard rejects read as undrawn instead of throwing.
    return cards::isCard(karte) && gezogen_[static_cast<std::size_t>(karte)];
}

int KartenTabelle::GezogeneKartenZaehlen() const
{
    int anzahl = 0;
    for (int n = 1; n <= cards::CardCount; ++n) {
        anzahl += gezogen_[static_cast<std::size_t>(n)] ? 1 : 0;
    }
    return anzahl;
}

} // namespace gevierttanz
