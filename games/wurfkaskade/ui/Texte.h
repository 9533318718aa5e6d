#pragma once

// Texts of the main window's questions and messages, UTF-8; blanks are exact.
namespace wurfkaskade::texte {

// The main window's caption before the version: three blanks, no blank after the colon.
inline constexpr char Titel[] = "Wurfkaskade   Vers.:";

inline constexpr char NeuesSpielOben[] =
    "\r\nBist Du sicher,\r\ndass Du ein neues Spiel starten möchtest?";
inline constexpr char NeuesSpielUnten[] =
    "Alle bisher erzielten Punkte gehen verloren!\r\n»Neues Spiel« bestätigen";
inline constexpr char BeendenOben[] = "\r\nBist Du sicher,\r\ndass Du das Spiel beendet möchtest?";
inline constexpr char BeendenUnten[] = "\r\n»Spiel beenden« bestätigen";
inline constexpr char KeinBetrachterOben[] =
    "Auf Ihrem Computer ist kein Programm installiert,\r\ndas Dateien im .pdf Format anzeigen "
    "kann.";
inline constexpr char KeinBetrachterUnten[] =
    "Entsprechende Programme (auch kostenlos),\r\n finden Sie im Internet\r\nund einschlägigen "
    "Computerzeitungen.";
inline constexpr char InfoOben[] =
    "Spielidee und Programmierung:\r\nLorvintabeck Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr char InfoUnten[] =
    "Grafik:\r\nLorvintabeck Grafikstube\r\nwww.lorvintabeck.example/grafik";
inline constexpr char Handbuch[] = "Wurfkaskade.pdf";

} // namespace wurfkaskade::texte
