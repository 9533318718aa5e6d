/*
 * Builds the puzzle's hints and random cells. laeufe walks one line of kSeite cells from k =
 * kSeite down to 1 and writes the length of each diamond run into the next slot; unused slots keep
 * kVerborgen. Column hints fill imgDiggi from 0 and row hints from 50, kSlots per line. The
 * diamond count then sets RestDiamanten_. Felder_ is indexed from 1, and element 0 is skipped.
 */
#include "funkelgrund/rules/Spiel.h"

#include "platform/core/RandomSource.h"

#include <algorithm>

namespace funkelgrund {

namespace {

using Felder = std::array<FeldZustand, kZellen + 1>;

// Runs of diamonds along the cells, nearest the board first.
template <typename Zelle> std::array<int, kSlots> laeufe(const Felder& felder, Zelle zelle)
{
    // Example: reading from k = kSeite downward, diamond, diamond, empty, diamond gives slots 2,
    // 1, then kVerborgen.
    std::array<int, kSlots> slots;
    slots.fill(kVerborgen);
    std::size_t slot = 0;
    int lauf = 0;
    for (int k = kSeite; k >= 1; --k) {
        if (felder[static_cast<std::size_t>(zelle(k))].Diamant) {
            ++lauf;
        } else if (lauf > 0) {
            // A run is stored only when an empty cell ends it.
            slots[slot++] = lauf;
            lauf = 0;
        }
    }
    // A run that reaches k = 1 has no empty cell after it, so it is stored here.
    if (lauf > 0) {
        slots[slot] = lauf;
    }
    return slots;
}

} // namespace

std::array<int, kSlots> SpaltenHinweise(const Felder& felder, int j)
{
    // Cells are numbered row by row from 1: row r, column j is (r - 1) * kSeite + j.
    return laeufe(felder, [j](int zeile) { return (zeile - 1) * kSeite + j; });
}

std::array<int, kSlots> ZeilenHinweise(const Felder& felder, int r)
{
    return laeufe(felder, [r](int spalte) { return (r - 1) * kSeite + spalte; });
}

int Spiel::ZufallsDiamant(int von, int bis)
{
    // Draws until a cell in von..bis without a diamond comes up, then marks it, so each call adds
    // one diamond.
    int r = zufall_.draw(von, bis);
    while (Felder_[static_cast<std::size_t>(r)].Diamant) {
        r = zufall_.draw(von, bis);
    }
    Felder_[static_cast<std::size_t>(r)].Diamant = true;
    return r;
}

int Spiel::ZufallsFeld(int von, int bis)
{
    int r = zufall_.draw(von, bis);
    // Likewise draws until an undrawn cell comes up and marks it Gezogen.
    while (Felder_[static_cast<std::size_t>(r)].Gezogen) {
        r = zufall_.draw(von, bis);
    }
    Felder_[static_cast<std::size_t>(r)].Gezogen = true;
    return r;
}

void Spiel::HinweiseBerechnen()
{
    for (int linie = 1; linie <= kSeite; ++linie) {
        const auto spalte = SpaltenHinweise(Felder_, linie);
        const auto zeile = ZeilenHinweise(Felder_, linie);
        const auto basis = static_cast<std::size_t>((linie - 1) * kSlots);
        std::copy(spalte.begin(), spalte.end(), anzeige_.imgDiggi.begin() + basis);
        std::copy(zeile.begin(), zeile.end(), anzeige_.imgDiggi.begin() + 50 + basis);
    }
    // Counting starts at element 1, leaving out the unused element 0.
    RestDiamanten_ = static_cast<int>(std::count_if(
        Felder_.begin() + 1, Felder_.end(), [](const FeldZustand& f) { return f.Diamant; }));
    ZaehlerAnzeigen();
}

void Spiel::alleBedecken()
{
    std::fill(bilder_.begin(), bilder_.end(), Bild::Bedeckt);
}

} // namespace funkelgrund
