#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace stapelwacht {

// A message or question the window shows after a command, in its own texts.
enum class Meldung {
    Keine,
    TalonFrage,        // a card could still move: turn a talon card anyway?
    NeuesSpielFrage,   // a game has been started: begin a new one with zero points?
    RundeVerloren,     // no move left
    KartensatzGesperrt // the card set can only be chosen before the first card click
};

// What one command did, for the window to play and show once the command has returned.
// The rules' state is already final when the window gets it.
struct Ergebnis {
    std::vector<shell::Klang> sounds; // in order, before the message
    Meldung meldung = Meldung::Keine;
    bool kartenbilderWaehlen = false; // show the card-picture chooser
    bool stufeGeschafft = false;      // all 28 places emptied: bonus and one more round
    bool rundeVerloren = false;
    // The third lost round: run the best-list check with Punktestand, then ExternesEnde.
    bool spielEnde = false;
};

} // namespace stapelwacht
