#pragma once

// What the player reads in the windows of the secret-number game.
namespace tippfuchs::texte {

inline constexpr const char* Titel = "Tippfuchs  Vers.: ";
inline constexpr const char* Handbuch = "Tippfuchs.pdf";

inline constexpr const char* Eingabehilfe = "Nutze die »Eingabehilfe«.";
inline constexpr const char* GibEineZahl = "Gib eine Zahl zwischen »1« und »999« ein!";
inline constexpr const char* GesuchteZahlIst = "Die gesuchte Zahl ist";
inline constexpr const char* Richtig = "Richtig";
inline constexpr const char* IstGesuchteZahl = "ist gesuchte Zahl !";
inline constexpr const char* Groesser = "größer ";
inline constexpr const char* Kleiner = "kleiner ";
inline constexpr const char* Punkt = " .";

inline constexpr const char* ZahlIstKleiner = "Die Zahl ist kleiner";
inline constexpr const char* ZahlIstGroesser = "Die Zahl ist größer";

inline constexpr const char* SpielEndeOben =
    "\r\nDas aktuelle Spiel ist beendet.\r\nMöchtst Du ein neues Spiel beginnen?";
inline constexpr const char* SpielEndeUnten = "\r\n»Neues Spiel« bestätigen";

inline constexpr const char* BeendenOben =
    "\r\nBist Du sicher,\r\ndass Du das Spiel beenden möchtest?";
inline constexpr const char* BeendenUnten = "\r\n»Spiel beenden« bestätigen";

// The information text: programming above, graphics below, each a heading, an author
// and a web address.
inline constexpr const char* InfoOben =
    "Programmierung:\r\nLorvintabeck Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr const char* InfoUnten =
    "Grafik:\r\nLorvintabeck Grafikstube\r\nwww.lorvintabeck.example";

} // namespace tippfuchs::texte
