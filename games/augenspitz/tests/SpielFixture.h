#pragma once

#include "Rundenplan.h"
#include "augenspitz/rules/Spiel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// A game set up as at start-up, with dice that land where the test says.
class SpielFixture : public ::testing::Test {
protected:
    SpielFixture() { spiel.Vorbereiten(18); }

    // The user's throw: click, a spin frame, the die lands on `wert`.
    augenspitz::Ergebnis wirf(int wert)
    {
        EXPECT_TRUE(spiel.Wuerfeln().angenommen);
        spiel.SpielerWuerfelDrehen();
        zufall.push(wert);
        return spiel.SpielerWuerfelt();
    }

    // The current computer player's die spins and lands on `wert`.
    augenspitz::Ergebnis computer(int wert)
    {
        spiel.ComputerWuerfelDrehen();
        zufall.push(wert);
        return spiel.ComputerWurfStoppen();
    }

    // Starts the first game or the next round, then plays it with dice that give the four
    // players these numbers; returns the last move's result, the evaluation.
    augenspitz::Ergebnis auswerten(const std::array<int, 4>& zahlen)
    {
        if (spiel.imgNaechsterLevel()) {
            EXPECT_TRUE(spiel.NaechsterLevel().angenommen);
        } else if (spiel.imgNeu()) {
            EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
        }
        const augenspitz::test::Rundenplan plan =
            augenspitz::test::planeRunde(zahlen, augenspitz::test::beginnerVon(spiel));
        std::array<std::size_t, 4> zuege{};
        augenspitz::Ergebnis e;
        for (int zug = 0; zug < 12 && !spiel.imgNaechsterLevel(); ++zug) {
            if (spiel.imgWuerfeln()) {
                const std::size_t k = zuege[0]++;
                e = wirf(plan.spieler.at(k));
                if (k < 2) {
                    e = spiel.Auswahl(3 - static_cast<int>(k));
                }
            } else {
                const auto c = static_cast<std::size_t>(spiel.AktuellerComputer());
                e = computer(plan.computer.at(c).at(zuege.at(c)++));
            }
        }
        EXPECT_TRUE(spiel.imgNaechsterLevel()) << "the round ends after twelve throws";
        return e;
    }

    // Rounds won by these players in turn with 666 against 111; -1 is a tie.
    void gewinnen(const std::vector<int>& gewinner)
    {
        for (int g : gewinner) {
            EXPECT_TRUE(auswerten(augenspitz::test::gewinnZahlen(g)).angenommen);
        }
    }

    std::array<std::int32_t, 4> guthaben() const { return spiel.Guthaben(); }

    // Which die a command sets spinning.
    enum class Drehen { Keine, Spieler, Computer, Beide };
    static Drehen drehen(const augenspitz::Ergebnis& e)
    {
        if (e.drehenStarten) {
            return e.computerDrehenStarten ? Drehen::Beide : Drehen::Spieler;
        }
        return e.computerDrehenStarten ? Drehen::Computer : Drehen::Keine;
    }

    platform::ScriptedRandomSource zufall;
    augenspitz::Spiel spiel{zufall};
};
