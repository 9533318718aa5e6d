#pragma once

// What the rules of the secret-number game put into the window's labels.
namespace tippfuchs::texte {

inline constexpr const char* Eingabehilfe = "Nutze die »Eingabehilfe«.";
inline constexpr const char* GibEineZahl = "Gib eine Zahl zwischen »1« und »999« ein!";
inline constexpr const char* GesuchteZahlIst = "Die gesuchte Zahl ist";
inline constexpr const char* Richtig = "Richtig";
inline constexpr const char* IstGesuchteZahl = "ist gesuchte Zahl !";
inline constexpr const char* Groesser = "größer ";
inline constexpr const char* Kleiner = "kleiner ";
inline constexpr const char* Punkt = " .";
inline constexpr const char* Zeilenumbruch = "\r\n";

} // namespace tippfuchs::texte
