/*
 * Maps the 28 places of the three-peak layout to design positions and to the places that cover
 * them. Both functions call platzPruefen first, so a place outside 0 to 27 throws before any
 * arithmetic.
 */
#include "stapelwacht/rules/Auslage.h"

#include <array>
#include <stdexcept>
#include <string>

namespace stapelwacht {

namespace {

void platzPruefen(int platz)
{
    if (platz < 0 || platz >= PlatzAnzahl) {
        throw std::out_of_range("no card place: " + std::to_string(platz));
    }
}

} // namespace

TwipPunkt KartenPlatzPosition(int platz, int platzBreite)
{
    platzPruefen(platz);
    const int schritt = platzBreite + 100;
    if (platz <= 2) {
        // The tops stand 3500 twips apart, so place 1 lies at 6700.
        return {3200 + platz * 3500, 270};
    }
    if (platz <= 8) {
        static constexpr std::array<int, 3> paarLinks{2500, 6200, 9600};
        // Places 3 to 8 form three pairs. For example, place 6 gives paar 1 and zweiter 1, which
        // puts it at 6200 + 1165 = 7365 with the default width.
        const int paar = (platz - 3) / 2;
        const int zweiter = (platz - 3) % 2;
        return {paarLinks[static_cast<std::size_t>(paar)] + zweiter * schritt, 870};
    }
    if (platz <= 17) {
        return {2100 + (platz - 9) * schritt, 1470};
    }
    return {1600 + (platz - ErsterUntererPlatz) * schritt, 2070};
}

std::optional<std::pair<int, int>> deckendePlaetze(int platz)
{
    platzPruefen(platz);
    if (platz <= 2) {
        // Top t is covered by places 2t+3 and 2t+4, so top 1 is covered by 5 and 6.
        return std::make_pair(2 * platz + 3, 2 * platz + 4);
    }
    // The offset grows by one with each pair of places. For example, place 5 is covered by 12 and
    // 13, and place 17 by 26 and 27.
    int abstand = 0;
    if (platz <= 4) {
        abstand = 6;
    } else if (platz <= 6) {
        abstand = 7;
    } else if (platz <= 8) {
        abstand = 8;
    } else if (platz <= 17) {
        abstand = 9;
    } else {
        return std::nullopt;
    }
    return std::make_pair(platz + abstand, platz + abstand + 1);
}

} // namespace stapelwacht
