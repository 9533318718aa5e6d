#pragma once

#include "knusperjagd/rules/Spiel.h"
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace knusperjagd {

// A maze game on a fixed-seed source, as the program runs it.
class SpielFixture : public ::testing::Test {
protected:
    platform::MtRandomSource zufall{17};
    Spiel spiel{zufall};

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

    // The game set up at its position of now, changed by aendern. After starten() that
    // is the start position.
    void stellen(const std::function<void(Stellung&)>& aendern)
    {
        Stellung s = spiel.stellung();
        aendern(s);
        spiel.aufstellen(s);
    }

    // The figure's record changed by aendern.
    void spielerStellen(const std::function<void(SpielerZustand&)>& aendern)
    {
        stellen([&](Stellung& s) { aendern(s.Spieler); });
    }

    // The figure on the centre of cell (zeile, spalte), heading richtung.
    void figurAuf(int zeile, int spalte, int richtung)
    {
        stellen([=](Stellung& s) {
            s.Spieler.X = spalte * 16 + 8;
            s.Spieler.Y = zeile * 16 + 8;
            s.Spieler.Versatz = 0;
            s.Spieler.Richtung = richtung;
        });
    }

    // Ghost i outside the house on the centre of cell (zeile, spalte); weiter changes
    // more of it.
    void geistAuf(int i, int zeile, int spalte, int richtung,
                  const std::function<void(GeistDaten&)>& weiter = {})
    {
        stellen([&](Stellung& s) {
            GeistDaten& g = s.Geist[static_cast<std::size_t>(i)];
            g.Draussen = true;
            g.Augen = false;
            g.X = spalte * 16 + 8;
            g.Y = zeile * 16 + 8;
            g.Versatz = 0;
            g.Richtung = richtung;
            if (weiter) {
                weiter(g);
            }
        });
    }

    // All ghosts parked far away in the bottom-left corner, not moving towards anything.
    void geisterWeg()
    {
        for (int i = 1; i <= 4; ++i) {
            geistAuf(i, 29, 1, kOben, [](GeistDaten& g) { g.Tempo = 0; });
        }
    }

    // Ghost 1 standing on the figure, not frightened.
    void fangen()
    {
        stellen([](Stellung& s) {
            GeistDaten& g = s.Geist[1];
            g.Draussen = true;
            g.Augen = false;
            g.Angst = 0;
            g.Tempo = 0;
            g.X = s.Spieler.X;
            g.Y = s.Spieler.Y;
        });
    }

    // The ready phase to its end: whether each step shows the text.
    std::vector<bool> bereitTexte()
    {
        std::vector<bool> texte;
        for (Bereitschritt b = spiel.BereitTakt(); !b.fertig; b = spiel.BereitTakt()) {
            texte.push_back(b.text);
        }
        return texte;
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
