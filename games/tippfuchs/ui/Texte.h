#pragma once

// The window's own words in the secret-number game: caption, manual, questions and
// messages.
namespace tippfuchs::texte {

inline constexpr const char* Titel = "Tippfuchs  Vers.: ";
inline constexpr const char* Handbuch = "Tippfuchs.pdf";

// The two fixed labels beside the rows of the last guesses.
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
