#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace gevierttanz {

// The question or message the window shows after a command.
enum class Meldung {
    Keine,
    NeuesSpielFrage, // a game runs: deal anew and count this one as lost?
    Gewonnen,        // the patience came out
    Verloren         // no further move
};

// What one command did, for the window to carry out once the command has returned: play
// the sounds, show the message or ask the question, then save the statistics file.
struct Ergebnis {
    std::vector<shell::Klang> sounds;
    Meldung meldung = Meldung::Keine;
    bool statistikSpeichern = false;
    bool ausgeteilt = false; // a new game was dealt
};

} // namespace gevierttanz
