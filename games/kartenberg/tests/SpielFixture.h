#pragma once

#include "cards/core/CardNumbers.h"
#include "cards/testing/FesterStapel.h"
#include "kartenberg/rules/Spiel.h"
#include "shell/testing/Schritt.h"

#include <gtest/gtest.h>

#include <vector>

namespace kartenberg::test {

using shell::schritt;

using cards::testing::FesterStapel;

inline int karo(cards::Rank r)
{
    return cards::cardNumber(cards::Suit::Karo, r);
}
inline int herz(cards::Rank r)
{
    return cards::cardNumber(cards::Suit::Herz, r);
}
inline int pik(cards::Rank r)
{
    return cards::cardNumber(cards::Suit::Pik, r);
}
inline int kreuz(cards::Rank r)
{
    return cards::cardNumber(cards::Suit::Kreuz, r);
}

// A triangle that clears row by row from the bottom: pairs of neighbours and one King in
// rows 7, 5 and 3; place 1 gets the card given.
inline std::vector<int> raeumbaresDreieck(int platzEins)
{
    using R = cards::Rank;
    return {platzEins,                                        // row 1
            herz(R::Sechs),  herz(R::Sieben),                 // row 2
            herz(R::Fuenf),  herz(R::Acht),   pik(R::Koenig), // row 3
            herz(R::Drei),   herz(R::Zehn),   herz(R::Vier),  herz(R::Neun),   herz(R::As),
            herz(R::Dame),   herz(R::Zwei),   herz(R::Bube),  herz(R::Koenig), karo(R::Vier),
            karo(R::Neun),   karo(R::Fuenf),  karo(R::Acht),  karo(R::Sechs),
            karo(R::Sieben), // row 6
            karo(R::As),     karo(R::Dame),   karo(R::Zwei),  karo(R::Bube),   karo(R::Drei),
            karo(R::Zehn),   karo(R::Koenig)}; // row 7
}

// Clicks that clear places 2 to 28 of that triangle.
inline void dreieckRaeumen(Spiel& spiel)
{
    for (int platz : {22, 23, 24, 25, 26, 27, 28, 16, 17, 18, 19, 20, 21, 11,
                      12, 13, 14, 15, 7,  8,  9,  10, 4,  5,  6,  2,  3}) {
        schritt(spiel.DreieckKlicken(platz));
    }
}

// A game on a fixed deck: the cards given are dealt to places 1 to 28, then turned from
// the talon in order.
class SpielFixture : public ::testing::Test {
protected:
    SpielFixture() { stapel.setZiehung(spiel.Ziehung()); }

    Ergebnis austeilen(const std::vector<int>& karten)
    {
        stapel.legen(karten);
        return spiel.NeuesSpiel();
    }

    // Clicks the talon until it has run out once more; returns the last click's result.
    Ergebnis talonDurchlaufen()
    {
        Ergebnis e;
        const int durchgang = spiel.TalonDurchgang();
        while (spiel.TalonDurchgang() == durchgang) {
            e = spiel.TalonKlicken();
        }
        return e;
    }

    FesterStapel stapel;
    Spiel spiel{stapel};
};

} // namespace kartenberg::test
