#pragma once

#include "wurfkaskade/rules/Spiel.h"

#include <gtest/gtest.h>

#include <vector>

namespace wurfkaskade::test {

using Klaenge = std::vector<shell::Klang>;

// A game whose dice land where the test says.
class SpielFixture : public ::testing::Test {
protected:
    // The free dice land on these values, lowest free die first.
    void werfen(const std::vector<int>& werte)
    {
        EXPECT_TRUE(spiel.Wuerfeln().angenommen);
        zufall.push(werte);
        EXPECT_TRUE(spiel.WurfStoppen().angenommen);
        EXPECT_EQ(zufall.remaining(), 0u) << "more values scripted than free dice";
    }

    // A throw, and its points taken.
    void versuchSpielen(const std::vector<int>& werte)
    {
        werfen(werte);
        EXPECT_TRUE(spiel.Uebernehmen().angenommen);
    }

    std::vector<int> werte() const
    {
        std::vector<int> ergebnis;
        for (int wuerfel = 0; wuerfel < wurfkaskade::WuerfelAnzahl; ++wuerfel) {
            ergebnis.push_back(spiel.wert(wuerfel));
        }
        return ergebnis;
    }

    platform::ScriptedRandomSource zufall;
    wurfkaskade::Spiel spiel{zufall};
};

} // namespace wurfkaskade::test
