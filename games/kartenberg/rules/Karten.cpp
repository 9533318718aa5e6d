#include "kartenberg/rules/Karten.h"

#include "cards/core/CardNumbers.h"
#include "platform/core/RandomSource.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kartenberg {

KartenTabelle::KartenTabelle()
{
    KartenwerteSetzen();
}

void KartenTabelle::KartenwerteSetzen()
{
    for (int n = 1; n <= cards::CardCount; ++n) {
        record(n).Name = std::string(cards::rankName(cards::rankOf(n)));
        record(n).Wert = cards::defaultValue(n);
    }
}

void KartenTabelle::KartenZuruecksetzen()
{
    for (int n = 1; n <= cards::CardCount; ++n) {
        record(n).Gezogen = false;
        record(n).Gebunden = false;
    }
}

// One bounded draw over the undrawn cards in number order: uniform, and it cannot
// search for ever when few cards are left.
int KartenTabelle::KarteZiehen(platform::RandomSource& random)
{
    const int frei = cards::CardCount - anzahlGezogen();
    if (frei == 0) {
        throw std::logic_error("no undrawn card left");
    }
    int ueberspringen = random.draw(0, frei - 1);
    for (int n = 1; n <= cards::CardCount; ++n) {
        if (record(n).Gezogen) {
            continue;
        }
        if (ueberspringen-- == 0) {
            record(n).Gezogen = true;
            return n;
        }
    }
    throw std::logic_error("no undrawn card left");
}

const KartenDaten& KartenTabelle::karte(int nummer) const
{
    return karten_.at(static_cast<std::size_t>(nummer));
}

KartenDaten& KartenTabelle::record(int nummer)
{
    return const_cast<KartenDaten&>(std::as_const(*this).karte(nummer));
}

void KartenTabelle::binden(int nummer)
{
    if (cards::isCard(nummer)) {
        record(nummer).Gebunden = true;
    }
}

void KartenTabelle::UngebundeneZuruecklegen()
{
    for (int n = 1; n <= cards::CardCount; ++n) {
        if (!record(n).Gebunden) {
            record(n).Gezogen = false;
        }
    }
}

int KartenTabelle::anzahlGezogen() const
{
    return static_cast<int>(std::count_if(karten_.begin() + 1, karten_.end(),
                                          [](const KartenDaten& d) { return d.Gezogen; }));
}

} // namespace kartenberg
