#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace tippfuchs {

// The message or question the window shows after a command. The rules of this game
// name none: its questions come with quitting and after the best-list dialogs.
enum class Meldung { Keine };

// What a command did, for the window to play and show once it has returned.
struct Ergebnis {
    bool angenommen = false;          // false: refused, nothing changed
    std::vector<shell::Klang> sounds; // to play first
    Meldung meldung = Meldung::Keine;
    bool spielEnde = false; // the number was found: run the best-list check on the tries
};

} // namespace tippfuchs
