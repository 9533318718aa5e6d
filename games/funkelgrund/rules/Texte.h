#pragma once

// The texts the rules put into the labels of the run-hint puzzle.
namespace funkelgrund::texte {

inline constexpr const char* ModusNamen[] = {"", "Einfach", "Normal", "Experte"};

inline constexpr const char* StartHinweis =
    "Wählen Sie einen Spielmodus ! Klicken Sie auf neues Spiel.\"";
inline constexpr const char* KlickWiederholen = "Klicken Sie auf »Wiederholen«";
inline constexpr const char* KlickNaechster = "Klicken Sie auf »Nächster Level«";

} // namespace funkelgrund::texte
