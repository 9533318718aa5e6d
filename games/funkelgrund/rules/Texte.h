#pragma once

// The texts the rules put into the labels of the run-hint puzzle.
namespace funkelgrund::texte {

inline constexpr const char* ModusNamen[] = {"", "Einfach", "Normal", "Experte"};

inline constexpr const char* StartHinweis =
    "Wählen Sie einen Spielmodus ! Klicken Sie auf neues Spiel.\"";
inline constexpr const char* KlickWiederholen = "Klicken Sie auf »Wiederholen«";
inline constexpr const char* KlickNaechster = "Klicken Sie auf »Nächster Level«";

// The mode line: its head with the blanks of each place, then the name.
inline constexpr const char* ModusImKlick = "Spielmodus:   ";   // a click on the board
inline constexpr const char* ModusImStart = "Spielmodus:  ";    // a new or loaded game
inline constexpr const char* ModusGewaehlt = "Spielmodus  :  "; // a mode picture
// The diamond line under it, around the number.
inline constexpr const char* DiamantenVor = "\r\nEs sind ";
inline constexpr const char* DiamantenNach = " Diamanten auf dem Spielfeld.";

} // namespace funkelgrund::texte
