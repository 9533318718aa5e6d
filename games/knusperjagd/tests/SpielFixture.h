#pragma once

#include "Lotse.h"
#include "knusperjagd/rules/Spiel.h"
#include "platform/core/RandomSource.h"
#include "shell/testing/Schritt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace knusperjagd::test {

using shell::schritt;

// A maze game on a scripted source: every ghost leaves the door to the left. The
// positions of a test are played to by ticks and keys.
class SpielFixture : public ::testing::Test {
protected:
    SpielFixture() { zufall.push(std::vector<int>(5000, kRechts)); }

    platform::ScriptedRandomSource zufall;
    Spiel spiel{zufall};

    // Starts a game and runs its ready phase to the end.
    void starten(int spielerzahl = 1)
    {
        schritt(spiel.neuesSpiel(spielerzahl));
        bereitBisEnde();
    }

    int bereitBisEnde()
    {
        int schritte = 1;
        while (!spiel.BereitTakt().schleifeStarten && schritte < 20) {
            ++schritte;
        }
        return schritte;
    }

    // The ready phase to its end: whether each step shows the text.
    std::vector<bool> bereitTexte()
    {
        std::vector<bool> texte;
        for (Ergebnis e = spiel.BereitTakt(); !e.schleifeStarten && texte.size() < 20;
             e = spiel.BereitTakt()) {
            texte.push_back(!spiel.bereitText().empty());
        }
        return texte;
    }

    Ergebnis tick(const Tasten& t = {}) { return spiel.tick(t); }

    void ticks(int n, const Tasten& t = {})
    {
        for (int i = 0; i < n; ++i) {
            schritt(spiel.tick(t));
        }
    }

    // Ticks with the keys steuern gives until bis holds (checked after each tick) or a
    // ghost catches the figure (with ueberLeben: the game ends); the result of the last tick.
    Ergebnis spielenBis(const std::function<bool(const Ergebnis&)>& bis,
                        const std::function<Tasten()>& steuern, int hoechstens = 20000,
                        bool ueberLeben = false)
    {
        Ergebnis e;
        for (int i = 0; i < hoechstens; ++i) {
            e = spiel.tick(steuern());
            if (bis(e) || e.spielEnde || (e.bereitStarten && !ueberLeben)) {
                return e;
            }
            if (e.bereitStarten) {
                bereitBisEnde();
            }
        }
        ADD_FAILURE() << "not reached in " << hoechstens << " ticks";
        return e;
    }

    // Steers the figure onto the centre of (zeile, spalte) without being caught.
    void fahreZu(int zeile, int spalte)
    {
        const int leben = spiel.spieler().Leben;
        schritt(spielenBis([&](const Ergebnis&) { return amZiel(zeile, spalte); },
                           [&] { return Lotse::steuern(spiel, zeile, spalte); }));
        ASSERT_TRUE(amZiel(zeile, spalte))
            << "figure at " << spiel.spieler().X << "," << spiel.spieler().Y << " lives "
            << spiel.spieler().Leben;
        ASSERT_EQ(spiel.spieler().Leben, leben);
    }

    bool amZiel(int zeile, int spalte) const
    {
        const SpielerZustand s = spiel.spieler();
        return s.X == spalte * 16 + 8 && s.Y == zeile * 16 + 8;
    }

    // The figure stands where it is (or runs on to the next wall) until a ghost catches it.
    Ergebnis bisGefangen(const Tasten& t = {})
    {
        return spielenBis([](const Ergebnis&) { return false; }, [t] { return t; });
    }

    // The figure eats dots, keeping away from the ghosts, until bis holds; a lost life
    // does not end it.
    Ergebnis essenBis(const std::function<bool(const Ergebnis&)>& bis, int hoechstens = 20000)
    {
        return spielenBis(
            bis, [this] { return Lotse::steuern(spiel); }, hoechstens, true);
    }

    // Keys towards the nearest frightened ghost, else towards the nearest dot.
    Tasten jagen() const { return Lotse::jagen(spiel); }

    // The figure hunts the frightened ghosts until it eats one: that ghost, 0 for none.
    int geistFressen()
    {
        int i = 0;
        schritt(spielenBis(
            [&](const Ergebnis& e) {
                for (int k = 1; k <= 4 && hat(e, Ton::EsseGeist); ++k) {
                    i = spiel.geist(k).Augen ? k : i;
                }
                return i > 0;
            },
            [this] { return jagen(); }, 900));
        return i;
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

    static std::optional<Zeichenbefehl> befehl(const Ergebnis& e, Zeichenbefehl::Art art,
                                               int k = -1)
    {
        for (const Zeichenbefehl& b : e.zeichnen) {
            if (b.art == art && (k < 0 || b.k == k)) {
                return b;
            }
        }
        return std::nullopt;
    }
};

} // namespace knusperjagd::test
