#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace tupfenfeld {

// The message or question the window shows after a command, in its own words; what
// follows it is a second command.
enum class Meldung {
    Keine,
    Bonus,           // the field was emptied: 1000 bonus points, then BonusNehmen
    KeinZug,         // no move left: the level-end message, then LevelEnde
    NeuesSpielFrage, // a game runs: end it and begin a new one? Ja: NeuesSpielBestaetigt
    BeendenFrage,    // end the program? Ja: BeendenBestaetigt
    SpielEndeFrage,  // the game is over: a new one? Ja: NeuesSpielNachEnde, else BeendenBestaetigt
    SchreibFehler,   // the field file could not be written
    DateiFehlt,      // no field file for the repeat, then WiederholenAbgebrochen
    LeseFehler       // the field file could not be read or is damaged, then WiederholenAbgebrochen
};

// What one command did, for the window to play and show once the command has returned.
struct [[nodiscard]] Ergebnis {
    std::vector<shell::Klang> sounds; // before the notice
    Meldung meldung = Meldung::Keine;
    std::vector<shell::Klang> soundsDanach; // after the notice
    // The game is over: run the best-list check of the total, then ExternesEnde.
    bool spielEnde = false;
    bool programmEnde = false; // unload the main window
};

} // namespace tupfenfeld
