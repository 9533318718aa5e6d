#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace kartenberg {

// The question or message the window shows after a command, in its own texts.
enum class Meldung {
    Keine,
    NeuesSpielFrage, // a round runs: begin a new one and count this one as lost?
    Gewonnen,        // the card of place 1 was removed: a new game?
    Verloren,        // the talon ran out for the third time: a new game?
    BeendenFrage,    // end the program?
    SchreibFehler    // the statistics file could not be written
};

// What one command did, for the window to carry out in this order once the command has
// returned: stop the start arrow, save the statistics file, play the sounds, ask the
// question, then run the rest of the step (Fortsetzen): the new round after an abandoned
// one's save.
struct [[nodiscard]] Ergebnis {
    bool startpfeilStoppen = false; // a round was dealt: Timer1 and the start prompt stop
    bool statistikFaellig = false;
    bool fortsetzungFaellig = false;
    std::vector<shell::Klang> sounds;
    Meldung meldung = Meldung::Keine;
    bool programmEnde = false; // unload the main window without a question
};

} // namespace kartenberg
