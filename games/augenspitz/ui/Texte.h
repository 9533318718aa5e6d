/*
 * Holds every text the game shows as UTF-8 character constants. Most messages begin with CR LF,
 * which leaves a blank first line in their window. The game-over message is joined at run time
 * from pieces, e.g. SpielBeendetOben + a computer's name + KeinGuthabenComputer.
 */
#pragma once

// What the player reads in the windows of the three-digit dice game, UTF-8.
namespace augenspitz::texte {

inline constexpr char Titel[] = "Augenspitz  Vers: ";
inline constexpr char Handbuch[] = "Augenspitz.pdf";

inline constexpr char SpielBeendetOben[] = "\r\nDas Spiel ist beendet\r\n";
// Begins with a space because a computer's name goes in front of it, giving "Marlene hast kein
// Guthaben mehr!".
inline constexpr char KeinGuthabenComputer[] = " hast kein Guthaben mehr!";
inline constexpr char KeinGuthabenSpieler[] = "Du hast kein Guthaben mehr!";
inline constexpr char SpielendeUnten[] = "\r\nSpielende.";

inline constexpr char BeendenOben[] = "\r\nBist Du sicher,\r\ndass Du das Spiel beenden möchtest?";
inline constexpr char BeendenUnten[] = "\r\n»Spiel beenden« bestätigen";

inline constexpr char NeuesSpielOben[] =
    "\r\nDas Spiel ist beendet!\r\nMöchtest Du ein neues Spiel beginnen?";
inline constexpr char NeuesSpielUnten[] = "\r\n»Neues Spiel« bestätigen";

inline constexpr char InfoOben[] =
    "Programmierung:\r\nLorvintabeck Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr char InfoUnten[] =
    "Grafik:\r\nLorvintabeck Grafikstube\r\nwww.lorvintabeck.example/grafik";

} // namespace augenspitz::texte
