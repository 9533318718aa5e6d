#pragma once

#include <vector>

namespace tupfenfeld {

// The game's own sound table.
namespace sound {
inline constexpr int Tada = 1;
inline constexpr int Whoosh = 2;
inline constexpr int Chimes = 3;
inline constexpr int Frage = 4;
inline constexpr int Fehler = 5;
inline constexpr int Blip = 6;
inline constexpr int Ding = 7;
} // namespace sound

// A message or question the window shows after a command, in its own texts.
enum class Hinweis {
    Keiner,
    Bonus,           // the field was emptied: 1000 bonus points, then BonusNehmen
    KeinZug,         // no move left: the level-end message, then LevelEnde
    NeuesSpielFrage, // a game runs: end it and begin a new one?
    SchreibFehler,   // the field file could not be written
    DateiFehlt,      // no field file for the repeat
    LeseFehler       // the field file could not be read or is damaged
};

// What one command did, for the window to play and show once the command has returned.
struct Ergebnis {
    std::vector<int> sounds; // before the notice
    Hinweis hinweis = Hinweis::Keiner;
    int reststeine = 0;            // stones left, with KeinZug
    std::vector<int> soundsDanach; // after the notice
    // The game is over: run the best-list check of the total, then ExternesEnde.
    bool spielEnde = false;
};

} // namespace tupfenfeld
