#pragma once

#include "knusperjagd/rules/Zeichnen.h"

#include <vector>

namespace knusperjagd {

// The named sounds of the "Spiele" sub-folder.
enum class Ton { EssePunkt, EsseFrucht, EsseGeist, Tot, ExtraLeben, Startmusik };
const char* tonDatei(Ton ton);

// What a command or tick did, for the window to draw and play.
struct Ergebnis {
    Zeichenliste zeichnen;
    std::vector<Ton> sounds;
    bool intro = false;     // the ready phase begins: loop timer off, ready timer on
    bool spielEnde = false; // game over: loop timer off, best-list check with the score
    bool turnWechsel = false;
};

} // namespace knusperjagd
