#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace stapelwacht {

// A message or question the window shows after a command, in its own texts.
enum class Notice {
    None,
    TalonQuestion,   // a card could still move: turn a talon card anyway?
    NewGameQuestion, // a game has been started: begin a new one with zero points?
    RoundLost,       // no move left
    CardSetLocked    // the card set can only be chosen before the first card click
};

// What one command did, for the window to play and show once the command has returned.
// The rules' state is already final when the window gets it.
struct Outcome {
    std::vector<shell::Klang> sounds; // in order, before the notice
    Notice notice = Notice::None;
    bool openChooser = false;  // show the card-picture chooser
    bool levelCleared = false; // all 28 places emptied: bonus and one more round
    bool roundLost = false;
    // The third lost round: run the best-list check with Punktestand, then ExternesEnde.
    bool gameOver = false;
};

} // namespace stapelwacht
