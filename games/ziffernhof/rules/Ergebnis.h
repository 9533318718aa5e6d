#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace ziffernhof {

// The message or question the window shows after a command, in its own words.
enum class Meldung {
    Keine,
    NeuesSpielFrage,         // a game runs: begin a new one? Ja: NeuesSpielBestaetigt
    AnzahlFrage,             // a game runs with another count: Ja: AnzahlBestaetigt
    BeendenFrage,            // a game runs: end the program?
    WaehleAnzahlNachPruefen, // no puzzle to check: choose a count
    WaehleAnzahlNachLoesung, // no puzzle to solve: choose a count
    KeinePruefung,           // cells are still empty
    Falsch,                  // wrong digits, marked red
    Geloest                  // the puzzle is solved
};

// What one command did, for the window to play and show once the command has returned.
struct Ergebnis {
    std::vector<shell::Klang> sounds; // before the notice
    Meldung meldung = Meldung::Keine;
    int leere = 0;             // KeinePruefung: the cells not yet entered
    int falsche = 0;           // Falsch: the wrong cells
    long long sekunden = 0;    // Geloest: the solving time
    int laufend = 0;           // AnzahlFrage: the open cells of the running game
    int neu = 0;               // AnzahlFrage: the open cells chosen
    bool programmEnde = false; // no game runs: the program ends without a question
};

} // namespace ziffernhof
