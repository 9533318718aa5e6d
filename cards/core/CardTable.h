#pragma once

#include "cards/core/CardDraw.h"
#include "cards/core/CardNumbers.h"

#include <array>
#include <optional>

namespace platform {
class RandomSource;
}

namespace cards {

struct KartenDaten {
    bool Gezogen = false;
    int Wert = 0;
};

// One record per card: its value and whether it has been drawn since the last reset.
class CardTable {
public:
    // Filled with the default values, no card drawn.
    CardTable();

    // Zwei 2 up to König 13 and the ace 1 in every suit.
    void KartenwerteSetzen();
    // Marks all 52 cards undrawn; values stay.
    void KartenZuruecksetzen();
    // An undrawn card, each equally likely, now marked drawn; none when all 52 are drawn.
    std::optional<int> KarteZiehen(platform::RandomSource& random);

    // Throw std::out_of_range for a number outside 1 to 52.
    KartenDaten karte(int card) const;
    void setWert(int card, int wert);

    int anzahlGezogen() const { return ziehung_.anzahlGezogen(); }

private:
    int& wert(int card);

    CardDraw ziehung_;
    std::array<int, CardCount> werte_{};
};

} // namespace cards
