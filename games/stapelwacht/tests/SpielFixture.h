#pragma once

#include "platform/core/RandomSource.h"
#include "stapelwacht/rules/Spiel.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace stapelwacht::testing_support {

// A value in a script that lets the deck take any card left over.
inline constexpr int Any = 0;

// A game on a scripted random source. Scripts name card values in draw order (the ten
// bottom places, the open card, then every uncovered place and talon card as they come);
// the fixture picks suits and turns the cards into the draw indexes the table expects.
class SpielFixture : public ::testing::Test {
protected:
    platform::ScriptedRandomSource random;
    Spiel spiel{random};

    // Queues a whole round's draws, for a deal that starts from a reset table.
    void queueDeal(const std::vector<int>& values) { queue(values, std::array<bool, 53>{}); }

    // Queues a whole round's draws and deals it.
    Ergebnis deal(const std::vector<int>& values)
    {
        queueDeal(values);
        return spiel.RundeStarten();
    }

    // Queues further draws of the running round.
    void willDraw(const std::vector<int>& values)
    {
        std::array<bool, 53> drawn{};
        for (int card = 1; card <= 52; ++card) {
            drawn[static_cast<std::size_t>(card)] = spiel.Karten().karte(card).Gezogen;
        }
        queue(values, drawn);
    }

    // Clicks the talon n times, saying yes to its question.
    void turnTalon(int n)
    {
        for (int i = 0; i < n; ++i) {
            spiel.TalonKlicken(true);
        }
    }

    void clickAll(const std::vector<int>& places)
    {
        for (int p : places) {
            spiel.KarteKlicken(p);
        }
    }

    static int cardOf(int value, int suit) { return 13 * suit + value - 1; }

private:
    static std::vector<int> cardsFor(const std::vector<int>& values, std::array<bool, 53> taken)
    {
        std::vector<int> cards(values.size(), 0);
        for (std::size_t i = 0; i < values.size(); ++i) {
            for (int suit = 0; values[i] != Any && cards[i] == 0 && suit < 4; ++suit) {
                const int card = cardOf(values[i], suit);
                if (!taken[static_cast<std::size_t>(card)]) {
                    taken[static_cast<std::size_t>(card)] = true;
                    cards[i] = card;
                }
            }
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            for (int card = 1; values[i] == Any && cards[i] == 0 && card <= 52; ++card) {
                if (!taken[static_cast<std::size_t>(card)]) {
                    taken[static_cast<std::size_t>(card)] = true;
                    cards[i] = card;
                }
            }
        }
        return cards;
    }

    void queue(const std::vector<int>& values, std::array<bool, 53> drawn)
    {
        for (int card : cardsFor(values, drawn)) {
            if (card == 0) {
                throw std::logic_error("script asks for more cards of a value than exist");
            }
            int index = 0;
            for (int lower = 1; lower < card; ++lower) {
                index += drawn[static_cast<std::size_t>(lower)] ? 0 : 1;
            }
            drawn[static_cast<std::size_t>(card)] = true;
            random.push(index);
        }
    }
};

} // namespace stapelwacht::testing_support
