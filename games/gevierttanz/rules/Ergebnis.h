#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace gevierttanz {

// The question or message the window shows after a command.
enum class Meldung {
    Keine,
    NeuesSpielFrage, // a game runs: deal anew and count this one as lost?
    Gewonnen,        // the patience came out
    Verloren,        // no further move
    SchreibFehler    // the statistics file could not be written
};

// What one command did, for the window to carry out in this order once the command has
// returned: show the table, save the statistics file, play the sounds, end the program or
// show the message or ask the question, then run the rest of the step (Fortsetzen): the
// deal after an abandoned game's save, the start prompt after a game's end.
struct [[nodiscard]] Ergebnis {
    std::vector<shell::Klang> sounds;
    Meldung meldung = Meldung::Keine;
    bool statistikFaellig = false;
    bool fortsetzungFaellig = false;
    bool startpfeilStoppen = false; // a game was dealt: Timer3 and the start prompt stop
    bool startpfeilStarten = false; // a game's end was reported and saved: the arrow blinks
    bool programmEnde = false;      // unload the main window
};

} // namespace gevierttanz
