#pragma once

#include "cards/core/CardDraw.h"

#include <array>
#include <string>

namespace platform {
class RandomSource;
}

namespace kartenberg {

// This game's record of a card; record 0 is never a card.
struct KartenDaten {
    std::string Name;      // rank name without the suit, e.g. "Dame"
    int Wert = 0;          // As 1, Zwei to Zehn 2 to 10, Bube 11, Dame 12, König 13
    bool Gebunden = false; // in the triangle or on the discard pile: stays out of a recycle
};

// The game's own card table: its records and the cards drawn (dealt or turned) from the
// talon, each drawn at random from the undrawn rest.
class KartenTabelle {
public:
    KartenTabelle();

    void KartenwerteSetzen();
    // Marks every card undrawn and unbound.
    void KartenZuruecksetzen();
    // An undrawn card, each equally likely, now drawn. Throws std::logic_error when all
    // 52 are drawn: the talon never asks then.
    int KarteZiehen(platform::RandomSource& random);

    // Record 0 to 52; throws std::out_of_range beyond.
    const KartenDaten& karte(int nummer) const;
    void binden(int nummer);
    // Every turned card that is not bound goes back to the talon.
    void UngebundeneZuruecklegen();
    bool gezogen(int nummer) const { return ziehung_.gezogen(nummer); }
    int anzahlGezogen() const { return ziehung_.anzahlGezogen(); }
    const cards::CardDraw& ziehung() const { return ziehung_; }

private:
    KartenDaten& record(int nummer);

    std::array<KartenDaten, 53> karten_{};
    cards::CardDraw ziehung_;
};

} // namespace kartenberg
