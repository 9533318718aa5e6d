#pragma once

#include "knusperjagd/rules/Zeichnen.h"

#include <vector>

namespace knusperjagd {

// The named sounds of the game; the window plays each from a file of its own.
enum class Ton { EssePunkt, EsseFrucht, EsseGeist, Tot, ExtraLeben, Startmusik };

// What a command or tick did, for the window to draw and play. The game asks nothing after
// a command (Esc ends at once, the end of a game goes to the best-list check), so it has no
// Meldung.
struct [[nodiscard]] Ergebnis {
    Zeichenliste zeichnen;
    std::vector<Ton> sounds;      // in order
    bool spielBeginnt = false;    // a game begins: new-game button and player mode locked
    bool bereitStarten = false;   // the ready phase begins or goes on after the pause:
                                  // loop timer off, ready timer on from a whole step
    bool bereitStoppen = false;   // the ready phase is paused: ready timer off
    bool schleifeStarten = false; // the ready phase is over: ready timer off, loop timer on
    bool spielEnde = false;       // game over: loop timer off, best-list check with the score
    bool programmEnde = false;    // unload the main window
};

} // namespace knusperjagd
