#pragma once

#include "knusperjagd/rules/Spiel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

namespace knusperjagd::test {

// Steers the figure as a player would, from the queries alone: on each cell centre it
// takes the first step of the shortest way to its goal (a cell, or the nearest dot)
// over cells it reaches well before any chasing ghost; with no such way, the way that
// keeps it farthest from them.
class Lotse {
public:
    static constexpr int kFern = 1 << 20;

    // zeile < 0: the nearest dot or pill.
    static Tasten steuern(const Spiel& s, int zeile = -1, int spalte = -1)
    {
        return steuern(s, [&](int r, int c) {
            return zeile < 0 ? s.feld().inhalt(r, c) > 0 : r == zeile && c == spalte;
        });
    }

    // The shortest way to (zeile, spalte), whatever the ghosts do.
    static Tasten direkt(const Spiel& s, int zeile, int spalte)
    {
        const SpielerZustand p = s.spieler();
        if (p.Versatz != 0) {
            return {};
        }
        Felder frei;
        frei.fill(kFern);
        return taste(ersterSchritt(s, index(zelle(p.Y), zelle(p.X)), frei, 0,
                                   [&](int r, int c) { return r == zeile && c == spalte; }));
    }

    // The nearest frightened ghost.
    static Tasten jagen(const Spiel& s)
    {
        std::array<bool, kZeilen * kSpalten> beute{};
        bool da = false;
        for (int i = 1; i <= 4; ++i) {
            const GeistDaten g = s.geist(i);
            if (g.Draussen && !g.Augen && g.Angst > 0 && s.feld().gueltig(zelle(g.Y), zelle(g.X))) {
                beute[ix(index(zelle(g.Y), zelle(g.X)))] = da = true;
            }
        }
        if (!da) {
            return steuern(s);
        }
        return steuern(s, [&](int r, int c) { return beute[ix(index(r, c))]; });
    }

    // Waits by the nearest power pill, stepping to and fro before it, until a ghost comes
    // within nah cells; then eats it and hunts the frightened ghosts. With no pill left: dots.
    static Tasten pillenJagd(const Spiel& s, int nah)
    {
        for (int i = 1; i <= 4; ++i) {
            const GeistDaten g = s.geist(i);
            if (g.Draussen && !g.Augen && g.Angst > 0) {
                return jagen(s);
            }
        }
        const SpielerZustand p = s.spieler();
        const int zeile = zelle(p.Y);
        const int spalte = zelle(p.X);
        const int pille = naechstePille(s, zeile, spalte);
        if (pille < 0) {
            return steuern(s);
        }
        // The cell before a pill lies towards the middle rows.
        const int hin = pille / kSpalten < kZeilen / 2 ? kOben : kUnten;
        const int vor = pille - RichtungY[ix(hin)] * kSpalten;
        if (p.Versatz != 0 || index(zeile, spalte) != vor) {
            return steuern(s, vor / kSpalten, vor % kSpalten);
        }
        return taste(geisterAbstand(s, zeile, spalte) <= nah ? hin : Gegenrichtung[ix(hin)]);
    }

    template <typename Ziel> static Tasten steuern(const Spiel& s, const Ziel& istZiel)
    {
        const SpielerZustand p = s.spieler();
        if (p.Versatz != 0) {
            return {};
        }
        const int start = index(zelle(p.Y), zelle(p.X));
        const Felder gefahr = gefahrVon(s);
        for (const int vorsprung : {5, 1}) {
            const int d = ersterSchritt(s, start, gefahr, vorsprung, istZiel);
            if (d >= 0) {
                return taste(d);
            }
        }
        return taste(flucht(s, start, gefahr));
    }

    static int zelle(int pixel) { return rundeGerade((pixel - 8) / 16.0); }

private:
    using Felder = std::array<int, kZeilen * kSpalten>;

    // The first step of the shortest way to a goal over cells the figure reaches
    // vorsprung steps before any ghost; -1 when there is none.
    template <typename Ziel>
    static int ersterSchritt(const Spiel& s, int start, const Felder& gefahr, int vorsprung,
                             const Ziel& istZiel)
    {
        Felder weite;
        Felder erst;
        weite.fill(kFern);
        erst.fill(-1);
        weite[ix(start)] = 0;
        std::deque<int> schlange{start};
        while (!schlange.empty()) {
            const int k = schlange.front();
            schlange.pop_front();
            if (k != start && istZiel(k / kSpalten, k % kSpalten)) {
                return erst[ix(k)];
            }
            for (int d = 0; d < 4; ++d) {
                const int n = nachbar(s, k, d);
                if (n >= 0 && weite[ix(n)] == kFern && gefahr[ix(n)] > weite[ix(k)] + vorsprung) {
                    weite[ix(n)] = weite[ix(k)] + 1;
                    erst[ix(n)] = k == start ? d : erst[ix(k)];
                    schlange.push_back(n);
                }
            }
        }
        return -1;
    }

    // The power pill nearest to (zeile, spalte) as the crow flies, -1 for none.
    static int naechstePille(const Spiel& s, int zeile, int spalte)
    {
        int pille = -1;
        int beste = kFern;
        for (int k = 0; k < kZeilen * kSpalten; ++k) {
            const int weite = std::abs(k / kSpalten - zeile) + std::abs(k % kSpalten - spalte);
            if (s.feld().inhalt(k / kSpalten, k % kSpalten) == kPille && weite < beste) {
                beste = weite;
                pille = k;
            }
        }
        return pille;
    }

    // Cells as the crow flies to the nearest ghost outside the house.
    static int geisterAbstand(const Spiel& s, int zeile, int spalte)
    {
        int weite = kFern;
        for (int i = 1; i <= 4; ++i) {
            const GeistDaten g = s.geist(i);
            if (g.Draussen) {
                weite =
                    std::min(weite, std::abs(zelle(g.Y) - zeile) + std::abs(zelle(g.X) - spalte));
            }
        }
        return weite;
    }

    static std::size_t ix(int k) { return static_cast<std::size_t>(k); }
    static int index(int r, int c) { return r * kSpalten + c; }

    // The cell next to k in direction d, through the tunnel; -1 for a wall.
    static int nachbar(const Spiel& s, int k, int d)
    {
        const int r = k / kSpalten + RichtungY[ix(d)];
        const int c = k % kSpalten + RichtungX[ix(d)];
        if (s.feld().inhalt(r, c) == kWand) {
            return -1;
        }
        return index(r, c == 0 ? kSpalten - 2 : (c == kSpalten - 1 ? 1 : c));
    }

    static void ausbreiten(const Spiel& s, int start, Felder& weite)
    {
        std::deque<int> schlange{start};
        weite[ix(start)] = 0;
        while (!schlange.empty()) {
            const int k = schlange.front();
            schlange.pop_front();
            for (int d = 0; d < 4; ++d) {
                const int n = nachbar(s, k, d);
                if (n >= 0 && weite[ix(n)] > weite[ix(k)] + 1) {
                    weite[ix(n)] = weite[ix(k)] + 1;
                    schlange.push_back(n);
                }
            }
        }
    }

    // Per cell the steps of the nearest ghost that can catch the figure.
    static Felder gefahrVon(const Spiel& s)
    {
        Felder gefahr;
        gefahr.fill(kFern);
        for (int i = 1; i <= 4; ++i) {
            const GeistDaten g = s.geist(i);
            if (!g.Draussen || g.Augen || g.Angst > 60) {
                continue;
            }
            Felder weite;
            weite.fill(kFern);
            const int k = index(zelle(g.Y), zelle(g.X));
            if (s.feld().gueltig(k / kSpalten, k % kSpalten) &&
                s.feld().inhalt(k / kSpalten, k % kSpalten) != kWand) {
                ausbreiten(s, k, weite);
            }
            for (std::size_t j = 0; j < weite.size(); ++j) {
                gefahr[j] = std::min(gefahr[j], weite[j]);
            }
        }
        return gefahr;
    }

    static int flucht(const Spiel& s, int start, const Felder& gefahr)
    {
        int wahl = -1;
        int bester = -1;
        for (int d = 0; d < 4; ++d) {
            const int n = nachbar(s, start, d);
            if (n >= 0 && gefahr[ix(n)] > bester) {
                bester = gefahr[ix(n)];
                wahl = d;
            }
        }
        return wahl;
    }

    static Tasten taste(int d) { return {d == kOben, d == kUnten, d == kLinks, d == kRechts}; }
};

} // namespace knusperjagd::test
