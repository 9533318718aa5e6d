#pragma once

#include <cstdint>
#include <vector>

namespace tupfenfeld {

// Index of the blank among the digit pictures 0 to 9.
inline constexpr int LeereStelle = 10;

// The three displays as WerteAnzeigen last drew them.
struct Anzeige {
    int Level = 0;
    std::int32_t LevelPunkte = 0;
    std::int32_t Punkte = 0;
};

// Places of the displays: the total to 999999, the level points to 99999 (one level
// gives at most 140² = 19600).
inline constexpr int PunkteStellen = 6;
inline constexpr int LevelPunkteStellen = 5;
inline constexpr int LevelStellen = 2;

// A number right-aligned in `stellen` places, units first, blanks above its highest
// digit; 0 shows a single 0. Negative numbers show blank; more digits than places show
// all nines.
std::vector<int> Stellen(std::int64_t wert, int stellen);

// The level: 0 to 9 in the units place; from 10 on both places blank.
std::vector<int> LevelZiffern(int level);

} // namespace tupfenfeld
