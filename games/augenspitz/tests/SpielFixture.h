#pragma once

#include "augenspitz/rules/Spiel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

// A game set up as at start-up, with dice that land where the test says.
class SpielTest : public ::testing::Test {
protected:
    SpielTest()
    {
        spiel.SpielfeldZuruecksetzen();
        spiel.NeuesSpielVorbereiten();
        spiel.setFuenfterBester(18);
    }

    // The user's throw: click, a spin frame, the die lands on `wert`.
    augenspitz::Ergebnis wirf(int wert)
    {
        EXPECT_TRUE(spiel.Wuerfeln().angenommen);
        spiel.SpielerWuerfelDrehen();
        random.push(wert);
        return spiel.SpielerWuerfelt();
    }

    // The current computer player's die spins and lands on `wert`.
    augenspitz::Ergebnis computer(int wert)
    {
        spiel.ComputerWuerfelDrehen();
        random.push(wert);
        return spiel.ComputerWurfStoppen();
    }

    // Evaluates a round with these four numbers.
    augenspitz::Ergebnis auswerten(const std::array<int, 4>& zahlen)
    {
        for (std::size_t i = 0; i < zahlen.size(); ++i) {
            spiel.lblErgebnis[i] = std::to_string(zahlen[i]);
        }
        return spiel.RundeAuswerten();
    }

    std::array<std::int32_t, 4> guthaben() const { return spiel.Guthaben; }

    platform::ScriptedRandomSource random;
    augenspitz::Spiel spiel{random};
};
