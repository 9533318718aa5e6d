#pragma once

namespace gevierttanz {

inline constexpr int kPlaetze = 20;       // tableau places 0 to 19, four rows of five
inline constexpr int kAblage = 20;        // the waste as the origin of a move
inline constexpr int kFundamente = 4;     // Karo, Herz, Pik, Kreuz
inline constexpr int kVerzoegerung = 400; // ms from the last tableau move to the refill

struct TwipPunkt {
    int x = 0;
    int y = 0;
};

// Top left corner of tableau place 0 to 19 in twips: rows of five places 1065 wide with
// 50 between them, rows 1425 high with 250 between them.
constexpr TwipPunkt platzPosition(int platz)
{
    return {3960 + (platz % 5) * (1065 + 50), 180 + (platz / 5) * (1425 + 250)};
}

} // namespace gevierttanz
