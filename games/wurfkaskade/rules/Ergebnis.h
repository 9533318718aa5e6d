#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace wurfkaskade {

// A question the window asks after a command, in its own texts and place.
enum class Meldung {
    Keine,
    NeuesSpielFrage, // a game has been started in this run: begin a new one?
    BeendenFrage     // points are at stake: quit anyway?
};

// What a command or tick did, for the window to play and show once it has returned.
// The rules' state is already final when the window gets it.
struct [[nodiscard]] Ergebnis {
    bool angenommen = false;          // false: refused, nothing changed
    std::vector<shell::Klang> sounds; // to play, in order, before the message
    Meldung meldung = Meldung::Keine;
    bool drehenStarten = false; // start timDrehen and timStopp
    bool drehenStoppen = false; // stop timDrehen and timStopp
    bool spielEnde = false;     // last attempt taken: run the best-mark check on Punktestand
    bool programmEnde = false;  // unload the main window
};

} // namespace wurfkaskade
