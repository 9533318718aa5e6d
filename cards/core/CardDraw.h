#pragma once

#include "cards/core/CardNumbers.h"

#include <array>
#include <optional>

namespace platform {
class RandomSource;
}

namespace cards {

// Which of the 52 cards have been drawn since the last reset. There is no shuffled deck:
// every new card is one uniform pick among the undrawn ones.
class CardDraw {
public:
    // Marks all 52 cards undrawn.
    void KartenZuruecksetzen();
    // An undrawn card, each equally likely, now marked drawn; none when all 52 are drawn.
    // One bounded draw over the undrawn cards in number order, so it never searches.
    std::optional<int> KarteZiehen(platform::RandomSource& random);
    // Marks a card drawn without a draw; throws std::out_of_range for no card.
    void markieren(int card);
    // Marks a card undrawn again; throws std::out_of_range for no card.
    void zuruecklegen(int card);

    // False for every number outside 1 to 52.
    bool gezogen(int card) const;
    int anzahlGezogen() const;

private:
    std::array<bool, CardCount + 1> gezogen_{}; // index 0 is no card
};

} // namespace cards
