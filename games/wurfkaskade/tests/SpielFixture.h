#pragma once

#include "wurfkaskade/rules/Spiel.h"

#include <gtest/gtest.h>

#include <vector>

using Sounds = std::vector<shell::Klang>;

// A game whose dice land where the test says.
class SpielFixture : public ::testing::Test {
protected:
    // The free dice land on these values, lowest free die first.
    wurfkaskade::Ergebnis throwDice(const std::vector<int>& values)
    {
        EXPECT_TRUE(spiel.startThrow().angenommen);
        random.push(values);
        const wurfkaskade::Ergebnis ergebnis = spiel.stopSpin();
        EXPECT_EQ(random.remaining(), 0u) << "more values scripted than free dice";
        return ergebnis;
    }

    wurfkaskade::Ergebnis playAttempt(const std::vector<int>& values)
    {
        throwDice(values);
        return spiel.takePoints();
    }

    std::vector<int> values() const
    {
        std::vector<int> result;
        for (int die = 0; die < wurfkaskade::DiceCount; ++die) {
            result.push_back(spiel.value(die));
        }
        return result;
    }

    platform::ScriptedRandomSource random;
    wurfkaskade::Spiel spiel{random};
};
