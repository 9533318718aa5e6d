#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace wurfkaskade {

// A question the window asks after a command, in its own texts and place.
enum class Notice {
    None,
    NewGameQuestion, // a game has been started in this run: begin a new one?
    QuitQuestion     // points are at stake: quit anyway?
};

// What a command or tick did, for the window to play and show once it has returned.
// The rules' state is already final when the window gets it.
struct Outcome {
    bool accepted = false;            // false: refused, nothing changed
    std::vector<shell::Klang> sounds; // to play, in order, before the notice
    Notice notice = Notice::None;
    bool spinStarted = false; // start timDrehen and timStopp
    bool spinStopped = false; // stop timDrehen and timStopp
    bool gameEnded = false;   // last attempt taken: run the best-mark check on Punktestand
    bool quit = false;        // unload the main window
};

} // namespace wurfkaskade
