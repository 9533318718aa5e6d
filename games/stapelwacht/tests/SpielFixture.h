#pragma once

#include "platform/core/RandomSource.h"
#include "shell/testing/Schritt.h"
#include "stapelwacht/rules/Spiel.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace stapelwacht::test {

using shell::schritt;

// A value in a script that lets the deck take any card left over.
inline constexpr int Beliebig = 0;

// A game on a scripted random source. Scripts name card values in draw order (the ten
// bottom places, the open card, then every uncovered place and talon card as they come);
// the fixture picks suits and turns the cards into the draw indexes the table expects.
class SpielFixture : public ::testing::Test {
protected:
    platform::ScriptedRandomSource random;
    Spiel spiel{random};

    // Queues a whole round's draws, for a deal that starts from a reset table.
    void gebenVormerken(const std::vector<int>& werte) { vormerken(werte, std::array<bool, 53>{}); }

    // Queues a whole round's draws and deals it.
    Ergebnis geben(const std::vector<int>& werte)
    {
        gebenVormerken(werte);
        return spiel.RundeStarten();
    }

    // Queues further draws of the running round.
    void ziehtNoch(const std::vector<int>& werte)
    {
        std::array<bool, 53> gezogen{};
        for (int karte = 1; karte <= 52; ++karte) {
            gezogen[static_cast<std::size_t>(karte)] = spiel.Karten().karte(karte).Gezogen;
        }
        vormerken(werte, gezogen);
    }

    // Clicks the talon n times, saying yes to its question.
    void talonUmdrehen(int n)
    {
        for (int i = 0; i < n; ++i) {
            schritt(spiel.TalonBestaetigt());
        }
    }

    void alleKlicken(const std::vector<int>& plaetze)
    {
        for (int p : plaetze) {
            schritt(spiel.KarteKlicken(p));
        }
    }

    static int karteVon(int wert, int farbe) { return 13 * farbe + wert - 1; }

private:
    static std::vector<int> kartenFuer(const std::vector<int>& werte, std::array<bool, 53> genommen)
    {
        std::vector<int> karten(werte.size(), 0);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            for (int farbe = 0; werte[i] != Beliebig && karten[i] == 0 && farbe < 4; ++farbe) {
                const int karte = karteVon(werte[i], farbe);
                if (!genommen[static_cast<std::size_t>(karte)]) {
                    genommen[static_cast<std::size_t>(karte)] = true;
                    karten[i] = karte;
                }
            }
        }
        for (std::size_t i = 0; i < werte.size(); ++i) {
            for (int karte = 1; werte[i] == Beliebig && karten[i] == 0 && karte <= 52; ++karte) {
                if (!genommen[static_cast<std::size_t>(karte)]) {
                    genommen[static_cast<std::size_t>(karte)] = true;
                    karten[i] = karte;
                }
            }
        }
        return karten;
    }

    void vormerken(const std::vector<int>& werte, std::array<bool, 53> gezogen)
    {
        for (int karte : kartenFuer(werte, gezogen)) {
            if (karte == 0) {
                throw std::logic_error("script asks for more cards of a value than exist");
            }
            int nummer = 0;
            for (int kleiner = 1; kleiner < karte; ++kleiner) {
                nummer += gezogen[static_cast<std::size_t>(kleiner)] ? 0 : 1;
            }
            gezogen[static_cast<std::size_t>(karte)] = true;
            random.push(nummer);
        }
    }
};

} // namespace stapelwacht::test
