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

// The message or question the window shows after a command, in its own words: a credit
// ran out at the evaluation (then the best-list check when a computer player ran out,
// ExternesEnde when the user did); quit anyway; a new game after a used-up credit.
enum class Meldung {
    Keine,
    SpielerOhneGuthaben,
    ComputerOhneGuthaben, // the loser is Spiel::Verlierer()
    BeendenFrage,         // Ja: the window closes
    NeuesSpielFrage       // Ja: NeuesSpielBestaetigt; any other answer: NeuesSpielAbgelehnt
};

// What a command did, for the window to play and show once it has returned.
struct Ergebnis {
    bool angenommen = false; // false: not due, nothing changed
    std::vector<shell::Klang> sounds;
    Meldung meldung = Meldung::Keine;
    Animation animation = Animation::Keine;
    bool startpfeilStoppen = false; // stop timStart, the start arrow goes blank
    bool spielEnde = false;         // run the best-list check on Punktestand
    bool programmEnde = false;      // unload the main window
};

inline Ergebnis angenommen()
{
    Ergebnis e;
    e.angenommen = true;
    return e;
}

inline Ergebnis mitAnimation(Animation animation)
{
    Ergebnis e = angenommen();
    e.animation = animation;
    return e;
}

} // namespace augenspitz
