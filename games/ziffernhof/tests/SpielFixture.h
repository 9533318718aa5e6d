#pragma once

#include "platform/core/Clock.h"
#include "platform/core/RandomSource.h"
#include "shell/testing/Schritt.h"
#include "ziffernhof/rules/Spiel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ziffernhof::test {

using shell::schritt;

// The square that the first choice everywhere builds.
inline constexpr Quadrat kLoesung{1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1};

// Queues the draws of a puzzle with kLoesung whose open cells are `offen`, in order.
inline void raetselZiehen(platform::ScriptedRandomSource& zufall, const std::vector<int>& offen)
{
    zufall.push(std::vector<int>(16, 0));
    std::vector<int> frei(16);
    for (int i = 0; i < 16; ++i) {
        frei[static_cast<std::size_t>(i)] = i;
    }
    for (int c : offen) {
        const auto it = std::find(frei.begin(), frei.end(), c);
        zufall.push(static_cast<int>(it - frei.begin()));
        frei.erase(it);
    }
}

// A game whose puzzles are drawn from a script and whose clock moves by hand.
class SpielFixture : public ::testing::Test {
protected:
    // Queues the draws of a puzzle with kLoesung whose open cells are `offen`, in order.
    void raetsel(const std::vector<int>& offen) { raetselZiehen(zufall, offen); }
    // A new game with the given open cells (4 to 8 of them), the question answered Ja.
    void starte(const std::vector<int>& offen)
    {
        raetsel(offen);
        const Ergebnis e = spiel.AnzahlWaehlen(static_cast<int>(offen.size()) - 4);
        if (e.meldung == Meldung::AnzahlFrage) {
            schritt(spiel.AnzahlBestaetigt());
        }
        EXPECT_TRUE(spiel.SpielLaeuft());
    }
    void tippe(int feld, int ziffer)
    {
        spiel.FeldKlicken(feld);
        EXPECT_TRUE(spiel.EingabeOffen()) << "cell " << feld;
        spiel.ZifferTippen(ziffer);
    }
    // Fills every open cell with its digit of the solution.
    void loese()
    {
        for (int i = 0; i < 16; ++i) {
            if (spiel.Felder()[static_cast<std::size_t>(i)].FeldMarkiert) {
                tippe(i, kLoesung[static_cast<std::size_t>(i)]);
            }
        }
    }
    const Feld& feld(int i) const { return spiel.Felder()[static_cast<std::size_t>(i)]; }

    platform::ScriptedRandomSource zufall;
    platform::ManualClock uhr;
    Spiel spiel{zufall, uhr};
};

} // namespace ziffernhof::test
