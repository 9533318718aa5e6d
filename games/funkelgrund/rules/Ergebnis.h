#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace funkelgrund {

// The question or window the main window shows after a command, in its own words.
enum class Meldung {
    Keine,
    NeuesSpielFrage,    // points are at stake: begin a new game? Ja: NeuesSpiel
    BeendenFrage,       // points are at stake: quit? Ja: the window unloads
    EinstellungenFrage, // points are at stake: change the settings? Ja: EinstellungenOeffnen
    Einstellungen,      // the settings window
};

// What a command did, for the window to play and show once it has returned.
struct Ergebnis {
    std::vector<shell::Klang> sounds; // in the order played
    Meldung meldung = Meldung::Keine;
    bool beenden = false;   // the window unloads without a question
    bool spielEnde = false; // level 40 was passed: closing messages, best list, end
};

} // namespace funkelgrund
