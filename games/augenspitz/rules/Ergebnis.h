#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace augenspitz {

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
struct [[nodiscard]] Ergebnis {
    bool angenommen = false; // false: not due, nothing changed
    std::vector<shell::Klang> sounds;
    Meldung meldung = Meldung::Keine;
    bool drehenStarten = false;         // the user's die: timDrehen 30 ms, timZeit 700 ms
    bool computerDrehenStarten = false; // timComputerDrehe 30 ms, timComputerStopp 500 ms
    bool startpfeilStoppen = false;     // stop timStart, the start arrow goes blank
    bool spielEnde = false;             // run the best-list check on Punktestand
    bool programmEnde = false;          // unload the main window
};

inline Ergebnis angenommen()
{
    Ergebnis e;
    e.angenommen = true;
    return e;
}

} // namespace augenspitz
