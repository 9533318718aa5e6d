#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace augenspitz {

// Which die animation the window starts after a command.
enum class Animation {
    Keine,
    Spieler, // timDrehen 30 ms, timZeit 700 ms
    Computer // timComputerDrehe 30 ms, timComputerStopp 500 ms
};

// The message the window shows after a command, in its own words: a credit ran out at the
// evaluation; then the best-list check (a computer player ran out) or ExternesEnde (the
// user did).
enum class Meldung { Keine, SpielerOhneGuthaben, ComputerOhneGuthaben };

// What a command did, for the window to play and show once it has returned.
struct Ergebnis {
    bool angenommen = true; // false: not due, nothing changed
    std::vector<shell::Klang> sounds;
    Animation animation = Animation::Keine;
    Meldung meldung = Meldung::Keine;
    int verlierer = 0; // the computer player without credit
};

inline Ergebnis abgelehnt()
{
    Ergebnis e;
    e.angenommen = false;
    return e;
}

inline Ergebnis mitAnimation(Animation animation)
{
    Ergebnis e;
    e.animation = animation;
    return e;
}

} // namespace augenspitz
