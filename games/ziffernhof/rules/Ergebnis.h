#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace ziffernhof {

// The message or question the window shows after a command, in its own words; the
// answer Ja, or the closing of a message that something follows, is a second command.
enum class Meldung {
    Keine,
    NeuesSpielFrage,         // a game runs: begin a new one? Ja: NeuesSpielBestaetigt
    AnzahlFrage,             // a game runs with another count: Ja: AnzahlBestaetigt
    BeendenFrage,            // a game runs: end the program? Ja: BeendenBestaetigt
    WaehleAnzahlNachPruefen, // no puzzle to check: choose a count
    WaehleAnzahlNachLoesung, // no puzzle to solve: choose a count
    KeinePruefung,           // cells are still empty
    Falsch,                  // wrong digits, marked red
    Geloest                  // the puzzle is solved, then GratulationGeschlossen
};

// What one command did, for the window to play and show once the command has returned.
struct [[nodiscard]] Ergebnis {
    std::vector<shell::Klang> sounds; // before the notice
    Meldung meldung = Meldung::Keine;
    bool programmEnde = false; // unload the main window
};

} // namespace ziffernhof
