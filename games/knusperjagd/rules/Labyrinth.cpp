#include "knusperjagd/rules/Labyrinth.h"

#include <cmath>
#include <utility>

namespace knusperjagd {

const std::array<std::string_view, kZeilen> kLabyrinthZeilen{
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W............WW............W", "W.WWWW.WWWWW.WW.WWWWW.WWWW.W",
    "WoWWWW.WWWWW.WW.WWWWW.WWWWoW", "W.WWWW.WWWWW.WW.WWWWW.WWWW.W", "W..........................W",
    "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W......WW....WW....WW......W",
    "WWWWWW.WWWWW WW WWWWW.WWWWWW", "     W.WWWWW WW WWWWW.W     ", "     W.WW          WW.W     ",
    "     W.WW WWWWWWWW WW.W     ", "WWWWWW.WW W      W WW.WWWWWW", "      .   W      W   .      ",
    "WWWWWW.WW W      W WW.WWWWWW", "     W.WW WWWWWWWW WW.W     ", "     W.WW          WW.W     ",
    "     W.WW WWWWWWWW WW.W     ", "WWWWWW.WW WWWWWWWW WW.WWWWWW", "W............WW............W",
    "W.WWWW.WWWWW.WW.WWWWW.WWWW.W", "W.WWWW.WWWWW.WW.WWWWW.WWWW.W", "Wo..WW.......  .......WW..oW",
    "WWW.WW.WW.WWWWWWWW.WW.WW.WWW", "WWW.WW.WW.WWWWWWWW.WW.WW.WWW", "W......WW....WW....WW......W",
    "W.WWWWWWWWWW.WW.WWWWWWWWWW.W", "W.WWWWWWWWWW.WW.WWWWWWWWWW.W", "W..........................W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

int rundeGerade(double x)
{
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
            f.Inhalt = zeichenInhalt(kLabyrinthZeilen[idx(r)][idx(c)]);
            f.Kreuzung = f.OffenOben = f.OffenUnten = f.OffenLinks = f.OffenRechts = false;
            if (f.Inhalt > 0) {
                ++punkte;
            }
        }
    }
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
