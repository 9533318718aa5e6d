#pragma once

#include <array>
#include <optional>

namespace platform {
class RandomSource;
}

namespace gevierttanz {

// The game's own card table: a drawn flag per card number 1 to 52. There is no ordered
// deck; every card leaves the stock as a random draw from the undrawn rest.
class KartenTabelle {
public:
    // Marks every card undrawn.
    void KartenZuruecksetzen();
    // An undrawn card, each equally likely, now marked drawn; none when all 52 are drawn.
    std::optional<int> KarteZiehen(platform::RandomSource& random);
    // Marks a card drawn without a draw (the aces on their foundations).
    void markieren(int karte);

    bool gezogen(int karte) const;
    int GezogeneKartenZaehlen() const;

private:
    std::array<bool, 53> gezogen_{}; // index 0 is no card
};

} // namespace gevierttanz
