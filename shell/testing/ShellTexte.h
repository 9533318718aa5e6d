#pragma once

#include "shell/Profil.h"

#include <string>

namespace shell {

// What a game's profile gives the message and question windows, as a test writes it out.
struct FensterSoll {
    std::string titelOk; // whole title line of the message window
    std::string titelJa; // of the question window
    std::string handbuchOk;
    std::string handbuchJa;
    std::string okTip;
};

// What a game's profile gives the best-list procedures and the best-players window.
struct BesteSoll {
    BesteTexte texte;
    std::string handbuch;          // empty: the window handles no keys
    bool handbuchOhneTest = false; // opened without the file-exists test
    int stellen = 0;               // digit places shown per row
    int einerLinksTwips = 0;       // left of the units place of row 0
};

// Each field of the profile against the one written out; a difference fails the test.
void pruefeFenster(const Profil& p, const FensterSoll& soll);
void pruefeBeste(const Profil& p, const BesteSoll& soll);

} // namespace shell
