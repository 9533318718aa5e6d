/*
 * Keeps the game's 53 card records, whose names and values come from the shared card numbering,
 * and wraps a cards::CardDraw that does the drawing. Each round resets the draw and every binding.
 * The deal and the talon then draw cards one at a time, and a card bound to the triangle or the
 * discard pile stays out of a recycle.
 */
#include "kartenberg/rules/Karten.h"

#include "cards/core/CardNumbers.h"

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
    ziehung_.KartenZuruecksetzen();
    for (int n = 1; n <= cards::CardCount; ++n) {
        record(n).Gebunden = false;
    }
}

int KartenTabelle::KarteZiehen(platform::RandomSource& random)
{
    if (const std::optional<int> n = ziehung_.KarteZiehen(random)) {
        return *n;
    }
    throw std::logic_error("no undrawn card left");
}

const KartenDaten& KartenTabelle::karte(int nummer) const
{
    return karten_.at(static_cast<std::size_t>(nummer));
}

KartenDaten& KartenTabelle::record(int nummer)
{
    // Goes through the const karte so that both share its at() range check, which throws
    // std::out_of_range beyond record 52.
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
            ziehung_.zuruecklegen(n);
        }
    }
}

} // namespace kartenberg
