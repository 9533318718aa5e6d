/*
 * Maps the 28 triangle places to rows, to positions in twips and to the places that cover them,
 * all from one table that gives each row's first place, left edge and top. Each further place in a
 * row lies kAbstand further right, and its marker sits kMarkerVersatz to the right of and below
 * its corner.
 */
#include "kartenberg/rules/Layout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kartenberg {

namespace {

struct Reihe {
    int erster; // first place of the row
    int links;
    int oben;
};

constexpr std::array<Reihe, 7> kReihen{{{1, 5030, 100},
                                        {2, 4490, 490},
                                        {4, 3950, 940},
                                        {7, 3410, 1410},
                                        {11, 2870, 1880},
                                        {16, 2330, 2350},
                                        {22, 1800, 2820}}};
constexpr int kAbstand = 1100;
constexpr int kMarkerVersatz = 400;

const Reihe& reiheFuer(int platz)
{
    if (platz < 1 || platz > kDreieckPlaetze) {
        throw std::out_of_range("no triangle place: " + std::to_string(platz));
    }
    return kReihen[static_cast<std::size_t>(reiheVon(platz) - 1)];
}

} // namespace

int reiheVon(int platz)
{
    int reihe = 1;
    // Counts the rows whose first place does not lie beyond platz: place 5 passes row 2 (first 2)
    // and row 3 (first 4) but not row 4 (first 7), so it is in row 3.
    while (reihe < 7 && platz >= kReihen[static_cast<std::size_t>(reihe)].erster) {
        ++reihe;
    }
    return reihe;
}

TwipPunkt platzPosition(int platz)
{
    const Reihe& r = reiheFuer(platz);
    return {r.links + (platz - r.erster) * kAbstand, r.oben};
}

TwipPunkt markerPosition(int platz)
{
    const TwipPunkt p = platzPosition(platz);
    return {p.x + kMarkerVersatz, p.y + kMarkerVersatz};
}

Deckende deckendePlaetze(int platz)
{
    reiheFuer(platz);
    const int reihe = reiheVon(platz);
    if (reihe == 7) {
        return {};
    }
    // Place 5 in row 3 is covered by places 8 and 9.
    return {platz + reihe, platz + reihe + 1};
}

} // namespace kartenberg
