#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace stapelwacht {

// A message or question the window shows after a command, in its own texts.
enum class Meldung {
    Keine,
    TalonFrage,         // a card could still move: turn a talon card anyway?
    NeuesSpielFrage,    // a game has been started: begin a new one with zero points?
    RundeVerloren,      // no move left
    KartensatzGesperrt, // the card set can only be chosen before the first card click
    BeendenFrage,       // quit anyway?
    SpielEndeFrage      // the game has ended: begin a new one? No ends the program
};

// What one command did, for the window to play and show once the command has returned.
// The rules' state is already final when the window gets it.
struct [[nodiscard]] Ergebnis {
    std::vector<shell::Klang> sounds; // in order, before the message
    Meldung meldung = Meldung::Keine;
    bool plaetzeAnordnen = false;     // a round was dealt: the places go back to their rows
    bool kartenbilderWaehlen = false; // show the card-picture chooser
    // The third lost round: run the best-list check with Punktestand, then ExternesEnde.
    bool spielEnde = false;
    bool programmEnde = false; // unload the main window
};

// A question, asked after sound Frage.
inline Ergebnis frage(Meldung meldung)
{
    Ergebnis e;
    e.sounds.push_back(shell::Klang::Frage);
    e.meldung = meldung;
    return e;
}

} // namespace stapelwacht
