#pragma once

namespace kartenberg {

// Places: 1 to 28 the triangle (seven rows, top row first, left to right), 29 and 30
// the two waste places.
inline constexpr int kDreieckPlaetze = 28;
inline constexpr int kOffen1 = 29;
inline constexpr int kOffen2 = 30;

struct TwipPunkt {
    int x = 0;
    int y = 0;
    bool operator==(const TwipPunkt&) const = default;
};

// Row 1 to 7 of a triangle place.
int reiheVon(int platz);
// Top left corner of a triangle place and of its marker, in twips.
TwipPunkt platzPosition(int platz);
TwipPunkt markerPosition(int platz);

// The two places of the next row that cover a place of rows 1 to 6; {0, 0} for row 7.
struct Deckende {
    int links = 0;
    int rechts = 0;
};
Deckende deckendePlaetze(int platz);

} // namespace kartenberg
