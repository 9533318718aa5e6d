#pragma once

#include "cards/core/CardNumbers.h"
#include "cards/testing/FesterStapel.h"
#include "gevierttanz/rules/Spiel.h"
#include "shell/testing/Schritt.h"

#include <gtest/gtest.h>

#include <vector>

namespace gevierttanz::test {

using shell::schritt;

using cards::PictureId;
using cards::testing::FesterStapel;
using R = cards::Rank;
using S = cards::Suit;

inline int karte(cards::Suit s, cards::Rank r)
{
    return cards::cardNumber(s, r);
}

// Twenty tableau cards of which none fits a foundation at the deal: Fünf to Neun of each
// suit. The waste then gets the Zwei Karo, the lowest card left.
inline std::vector<int> sperrigesTableau()
{
    std::vector<int> karten;
    for (S s : {S::Karo, S::Herz, S::Pik, S::Kreuz}) {
        for (R r : {R::Fuenf, R::Sechs, R::Sieben, R::Acht, R::Neun}) {
            karten.push_back(karte(s, r));
        }
    }
    return karten;
}

// Zwei to Sechs of each suit in the tableau; the waste ends with Sieben Karo on top,
// then Acht Karo and so on, so every card comes out once the stock is drawn.
inline std::vector<int> aufgehend()
{
    std::vector<int> karten;
    for (int s = 0; s < 4; ++s) {
        for (int k = 1; k <= 5; ++k) {
            karten.push_back(13 * s + k);
        }
    }
    for (int s = 3; s >= 0; --s) {
        for (int k = 12; k >= 6; --k) {
            karten.push_back(13 * s + k);
        }
    }
    return karten;
}

// A game on a fixed deck: the cards given are dealt to places 0 to 19 and the waste,
// then drawn in order; a running game is abandoned first, and the deal follows its save.
class SpielFixture : public ::testing::Test {
protected:
    SpielFixture() { stapel.setZiehung(spiel.Ziehung()); }

    Ergebnis austeilen(const std::vector<int>& karten)
    {
        stapel.legen(karten);
        if (spiel.KeinSpiel()) {
            return spiel.StartKlick();
        }
        const Ergebnis ja = spiel.NeuesSpielBestaetigt();
        return ja.fortsetzungFaellig ? spiel.Fortsetzen() : ja;
    }

    // Draws until the stock is exhausted; returns the last draw's result.
    Ergebnis talonLeeren()
    {
        Ergebnis e;
        while (spiel.AnzahlGezogen() < cards::CardCount) {
            e = spiel.TalonKlicken();
        }
        return e;
    }

    FesterStapel stapel;
    Spiel spiel{stapel};
};

} // namespace gevierttanz::test
