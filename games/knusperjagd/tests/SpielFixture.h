#pragma once

#include "knusperjagd/rules/Spielablauf.h"
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace knusperjagd {

// A maze game on a fixed-seed source, as the program runs it.
class SpielFixture : public ::testing::Test {
protected:
    platform::MtRandomSource zufall{17};
    Spielablauf spiel{zufall};

    // Starts a game and runs its ready phase to the end.
    void starten(int spielerzahl = 1)
    {
        spiel.neuesSpiel(spielerzahl);
        bereitBisEnde();
    }

    int bereitBisEnde()
    {
        int schritte = 1;
        while (!spiel.BereitTakt().fertig) {
            ++schritte;
        }
        return schritte;
    }

    // The figure on the centre of cell (zeile, spalte), heading richtung.
    void figurAuf(int zeile, int spalte, int richtung)
    {
        spiel.Spieler.X = spalte * 16 + 8;
        spiel.Spieler.Y = zeile * 16 + 8;
        spiel.Spieler.Versatz = 0;
        spiel.Spieler.Richtung = richtung;
    }

    // Ghost i outside the house on the centre of cell (zeile, spalte).
    GeistDaten& geistAuf(int i, int zeile, int spalte, int richtung)
    {
        GeistDaten& g = spiel.Geist[static_cast<std::size_t>(i)];
        g.Draussen = true;
        g.Augen = false;
        g.X = spalte * 16 + 8;
        g.Y = zeile * 16 + 8;
        g.Versatz = 0;
        g.Richtung = richtung;
        return g;
    }

    // All ghosts parked far away in the bottom-left corner, not moving towards anything.
    void geisterWeg()
    {
        for (int i = 1; i <= 4; ++i) {
            geistAuf(i, 29, 1, kOben).Tempo = 0;
        }
    }

    static bool hat(const Ergebnis& e, Ton t)
    {
        return std::find(e.sounds.begin(), e.sounds.end(), t) != e.sounds.end();
    }

    static int zaehle(const Ergebnis& e, Zeichenbefehl::Art art)
    {
        return static_cast<int>(std::count_if(e.zeichnen.begin(), e.zeichnen.end(),
                                              [art](const auto& b) { return b.art == art; }));
    }
};

} // namespace knusperjagd
