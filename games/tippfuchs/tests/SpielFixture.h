#pragma once

#include "platform/core/RandomSource.h"
#include "tippfuchs/rules/Spiel.h"

#include <gtest/gtest.h>

#include <string>

// The game on a scripted random source: the test names the secret number.
class SpielFixture : public ::testing::Test {
protected:
    // Starts a game with the given secret number.
    void starte(int geheim)
    {
        zufall.push(geheim);
        spiel.NeueRundeVorbereiten();
    }
    void tippe(const std::string& ziffern)
    {
        for (char c : ziffern) {
            EXPECT_TRUE(spiel.ZahlKlicken(c - '0').angenommen);
        }
    }
    tippfuchs::Ergebnis rate(const std::string& ziffern)
    {
        tippe(ziffern);
        return spiel.GesuchtKlicken();
    }
    const tippfuchs::Anzeige& a() const { return spiel.anzeige(); }

    platform::ScriptedRandomSource zufall;
    tippfuchs::Spiel spiel{zufall};
};
