#pragma once

#include "shell/core/Ziffern.h"

#include <cstdint>

namespace tupfenfeld {

// The three displays as WerteAnzeigen last drew them.
struct Anzeige {
    int Level = 0;
    std::int32_t LevelPunkte = 0;
    std::int32_t Punkte = 0;
};

// Places of the displays: the total to 999999, the level points to 99999 (one level
// gives at most 140² = 19600), so that neither runs out of places in play.
inline constexpr int PunkteStellen = 6;
inline constexpr int LevelPunkteStellen = 5;
inline constexpr int LevelStellen = 2;

// Points show 0 as a single 0. The level uses only its units place: 0 to 9, from 10 on
// both places are blank.
inline constexpr shell::ZiffernRegel PunkteRegel{1, shell::ZiffernRegel::Ueberlauf::Neunen};
inline constexpr shell::ZiffernRegel LevelRegel{1, shell::ZiffernRegel::Ueberlauf::Leer};
inline constexpr int LevelZiffernStellen = 1;

} // namespace tupfenfeld
