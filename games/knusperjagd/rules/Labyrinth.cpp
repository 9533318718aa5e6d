/*
 * Turns the maze plan into a grid of cells, noting for each inner cell which neighbours are not
 * walls and whether it is a junction, and counts the dots and pills. Each cell keeps two contents,
 * the active player's and the other's; a turn change swaps them. punkteZaehlen recounts what is
 * left.
 */
#include "knusperjagd/rules/Labyrinth.h"

#include <cmath>
#include <utility>

namespace knusperjagd {

int rundeGerade(double x)
{
    // With that mode 2.5 → 2 and 3.5 → 4.
    return static_cast<int>(std::nearbyint(x)); // the default rounding mode: half to even
}

namespace {

int zeichenInhalt(char c)
{
    switch (c) {
    case 'W':
        return kWand;
    case '.':
        return kPunkt;
    case 'o':
        return kPille;
    default:
        // Any other character, the blank included, is an empty cell.
        return kLeer;
    }
}

} // namespace

int Labyrinth::aufbauen()
{
    int punkte = 0;
    for (int r = 0; r < kZeilen; ++r) {
        for (int c = 0; c < kSpalten; ++c) {
            FeldDaten& f = feld(r, c);
            f.Inhalt = zeichenInhalt(planZeichen(r, c));
            // Flags are cleared so a rebuild keeps none from before; InhaltAnderer is left alone.
            f.Kreuzung = f.OffenOben = f.OffenUnten = f.OffenLinks = f.OffenRechts = false;
            // Only dots (1) and pills (2) count; walls are -1, empty 0.
            if (f.Inhalt > 0) {
                ++punkte;
            }
        }
    }
    // Border rows and columns are skipped so neighbours stay in range; their flags stay false, the
    // tunnel ends included.
    for (int r = 1; r < kZeilen - 1; ++r) {
        for (int c = 1; c < kSpalten - 1; ++c) {
            FeldDaten& f = feld(r, c);
            if (f.Inhalt == kWand) {
                continue;
            }
            f.OffenOben = feld(r - 1, c).Inhalt != kWand;
            f.OffenUnten = feld(r + 1, c).Inhalt != kWand;
            f.OffenLinks = feld(r, c - 1).Inhalt != kWand;
            f.OffenRechts = feld(r, c + 1).Inhalt != kWand;
            // A straight corridor is no junction; a corner, T or crossing is.
            f.Kreuzung = (f.OffenOben || f.OffenUnten) && (f.OffenLinks || f.OffenRechts);
        }
    }
    return punkte;
}

void Labyrinth::inhalteTauschen()
{
    for (auto& zeile : felder_) {
        for (FeldDaten& f : zeile) {
            std::swap(f.Inhalt, f.InhaltAnderer);
        }
    }
}

int Labyrinth::punkteZaehlen() const
{
    int n = 0;
    for (const auto& zeile : felder_) {
        for (const FeldDaten& f : zeile) {
            n += f.Inhalt > 0 ? 1 : 0;
        }
    }
    return n;
}

} // namespace knusperjagd
