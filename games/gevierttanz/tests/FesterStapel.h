#pragma once

#include "cards/core/CardNumbers.h"
#include "gevierttanz/rules/Spiel.h"
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

namespace gevierttanz::test {

// Draws the cards it is given, in order, from the game's table; once they are used up
// it draws the lowest undrawn card.
class FesterStapel : public platform::RandomSource {
public:
    void setTabelle(const KartenTabelle& tabelle) { tabelle_ = &tabelle; }
    void legen(const std::vector<int>& karten) { karten_.assign(karten.begin(), karten.end()); }
    void dazu(const std::vector<int>& karten)
    {
        karten_.insert(karten_.end(), karten.begin(), karten.end());
    }

    int draw(int lo, int hi) override
    {
        if (karten_.empty()) {
            return lo;
        }
        const int gewuenscht = karten_.front();
        karten_.pop_front();
        if (tabelle_->gezogen(gewuenscht)) {
            throw std::logic_error("card already drawn");
        }
        int davor = 0;
        for (int n = 1; n < gewuenscht; ++n) {
            davor += tabelle_->gezogen(n) ? 0 : 1;
        }
        if (davor < lo || davor > hi) {
            throw std::logic_error("draw out of range");
        }
        return davor;
    }

private:
    const KartenTabelle* tabelle_ = nullptr;
    std::deque<int> karten_;
};

inline int karte(cards::Suit s, cards::Rank r)
{
    return cards::cardNumber(s, r);
}

// Twenty tableau cards of which none fits a foundation at the deal: Fünf to Neun of each
// suit. The waste then gets the Zwei Karo, the lowest card left.
inline std::vector<int> sperrigesTableau()
{
    using R = cards::Rank;
    using S = cards::Suit;
    std::vector<int> karten;
    for (S s : {S::Karo, S::Herz, S::Pik, S::Kreuz}) {
        for (R r : {R::Fuenf, R::Sechs, R::Sieben, R::Acht, R::Neun}) {
            karten.push_back(karte(s, r));
        }
    }
    return karten;
}

// A game on a fixed deck: the cards given are dealt to places 0 to 19 and the waste,
// then drawn in order; a running game is abandoned first.
class SpielFixture : public ::testing::Test {
protected:
    SpielFixture() { stapel.setTabelle(spiel.Karten()); }

    Ergebnis austeilen(const std::vector<int>& karten)
    {
        stapel.legen(karten);
        return spiel.KeinSpiel() ? spiel.StartKlick() : spiel.NeuesSpielBestaetigt();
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
