#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace tippfuchs {

// The question the window asks after a command, in its own words.
enum class Meldung {
    Keine,
    NeuesSpielFrage, // after the best-list dialogs: Ja NeuesSpielBestaetigt, else
                     // NeuesSpielAbgelehnt
    BeendenFrage     // quit? Ja: the window unloads
};

// What a command did, for the window to play and show once it has returned.
struct [[nodiscard]] Ergebnis {
    bool angenommen = false;          // false: refused, nothing changed
    std::vector<shell::Klang> sounds; // to play first
    Meldung meldung = Meldung::Keine;
    bool spielEnde = false;    // the number was found: run the best-list check on the tries
    bool programmEnde = false; // unload the main window
};

} // namespace tippfuchs
