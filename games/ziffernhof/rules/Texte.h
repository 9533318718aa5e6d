#pragma once

#include <string>

// What the rules of the 4x4 number puzzle put into the status line.
namespace ziffernhof::texte {

inline constexpr const char* WaehleAnzahl =
    "Wähle die Anzahl der Zahlen, die Du raten möchtest.\r\nOder klicke auf »Neues Spiel«.";

// The status line for n open cells.
inline std::string Offen(int n)
{
    if (n == 0) {
        return "Es ist keine Zahl mehr offen.\r\nKlicke auf »Alles richtig?«";
    }
    if (n == 1) {
        return "Es ist noch 1 Zahl offen.";
    }
    return "Es sind noch " + std::to_string(n) + " Zahlen offen.";
}

} // namespace ziffernhof::texte
