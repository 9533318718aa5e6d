#pragma once

#include <optional>
#include <utility>

namespace stapelwacht {

// 28 card places in four rows forming three peaks: places 0 to 2 are the tops, 3 to 8
// three pairs, 9 to 17 a row of nine and 18 to 27 the bottom row of ten.
inline constexpr int PlatzAnzahl = 28;
inline constexpr int ErsterUntererPlatz = 18;

// Positions on the main window, in twips.
struct TwipPunkt {
    int links = 0;
    int oben = 0;
    bool operator==(const TwipPunkt&) const = default;
};

inline constexpr int PlatzBreite = 1065;
// Where an emptied place is put, off the window, so it can no longer be clicked.
inline constexpr TwipPunkt NebenDemTisch{-1000, -1000};

// Design position of a place; the row steps are the place width plus 100 twips.
// Throws std::out_of_range for a place outside 0 to 27.
TwipPunkt KartenPlatzPosition(int platz, int platzBreite = PlatzBreite);

// The two places of the next row that overlap a place; none for the bottom row.
// Throws std::out_of_range for a place outside 0 to 27.
std::optional<std::pair<int, int>> deckendePlaetze(int platz);

} // namespace stapelwacht
