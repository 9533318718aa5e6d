#pragma once

#include <vector>

namespace gevierttanz {

// Numbered sounds of the collection that this game plays.
namespace sound {
inline constexpr int Start = 1;
inline constexpr int Frage = 2;
inline constexpr int Fehler = 3;
inline constexpr int Geben = 4;
inline constexpr int Tada = 5;
inline constexpr int Blip = 6;
} // namespace sound

// The question or message the window shows after a command.
enum class Nachricht {
    Keine,
    NeuesSpielFrage, // a game runs: deal anew and count this one as lost?
    Gewonnen,        // the patience came out
    Verloren         // no further move
};

// What one command did, for the window to carry out once the command has returned: play
// the sounds, show the message or ask the question, then save the statistics file.
struct Ergebnis {
    std::vector<int> sounds;
    Nachricht nachricht = Nachricht::Keine;
    bool statistikSpeichern = false;
    bool ausgeteilt = false; // a new game was dealt
};

} // namespace gevierttanz
