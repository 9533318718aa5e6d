#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace kartenberg {

// The question the window asks after a command, in its own texts.
enum class Meldung {
    Keine,
    NeuesSpiel, // a round runs: begin a new one and count this one as lost?
    Gewonnen,   // the card of place 1 was removed: a new game?
    Verloren    // the talon ran out for the third time: a new game?
};

// What one command did, for the window to carry out in this order once the command has
// returned: save the statistics file, play the sounds, ask the question.
struct Ergebnis {
    bool statistikSpeichern = false;
    std::vector<shell::Klang> sounds;
    Meldung meldung = Meldung::Keine;
    bool rundeBegonnen = false; // a round was dealt
    bool programmEnde = false;  // the player declined a new game after the round's end
};

} // namespace kartenberg
