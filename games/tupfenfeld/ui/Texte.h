/*
 * Holds the German texts of the stone-group puzzle's windows: the caption, the level-end and bonus
 * messages, the game-end and quit questions, the repeat-file errors and the info lines. Most texts
 * start with "\r\n" so that their lines sit one row lower in the message window. The tests show
 * how the level-end text is put together: KeinZugOben, then either EinFeldBelegt or
 * FelderBelegtVor, the count and FelderBelegtNach, which gives "Es sind noch 138 Felder belegt."
 * for 138 stones.
 */
#pragma once

// What the player reads in the windows of the stone-group puzzle.
namespace tupfenfeld::texte {

// The caption and the message windows' title line, before the version.
inline constexpr const char* Titel = "Tupfenfeld  Vers.: ";
// The title over the displays, yellow over its dark blue shadow.
inline constexpr const char* Ueberschrift = "Tupfenfeld";
// The file that the help picture opens through the shell.
inline constexpr const char* Handbuch = "tupfenfeld.pdf";

inline constexpr const char* BonusOben = "\r\nSehr gut!!!\r\nSie haben alle Spielsteine entfernt!";
// The 1000 here matches the tests: an emptied field of 140 stones gives 19600 plus 1000, shown as
// 20600.
inline constexpr const char* BonusUnten = "\r\nSie erhalten 1000 Bonuspunkte";

inline constexpr const char* KeinZugOben = "\r\nEs ist kein weiterer Zug mehr möglich.\r\n";
// The singular form, used when only one stone is left; more stones use the two parts below with
// the count between them.
inline constexpr const char* EinFeldBelegt = "Es ist noch ein Feld belegt.";
inline constexpr const char* FelderBelegtVor = "Es sind noch ";
inline constexpr const char* FelderBelegtNach = " Felder belegt.";
inline constexpr const char* KeinZugUnten = "\r\nSie erhalten keine Bonuspunkte in diesem Level.";

inline constexpr const char* SpielEndeOben =
    "\r\nDas aktuelle Spiel ist beendet.\r\nMöchten Sie ein neues Spiel beginnen?\"";
inline constexpr const char* SpielEndeUnten = "\r\n»Neues Spiel« bestätigen";

inline constexpr const char* NeuesSpielOben =
    "\r\nSind Sie sicher,\r\ndass Sie das aktuelle Spiel beenden möchten?";
inline constexpr const char* NeuesSpielUnten =
    "Wenn Sie sich für »Ja« entscheiden, beginnen Sie ein neues Spiel.\r\nMit »0« Punkten im "
    "ersten Level.\r\n»Neues Spiel« bestätigen";

inline constexpr const char* BeendenOben =
    "\r\nSind Sie sicher,\r\ndass Sie das Spiel beenden möchten?\"";
inline constexpr const char* BeendenUnten = "\r\n»Beenden« bestätigen";

// The lower line of each failed repeat message, whether the file is damaged or missing.
inline constexpr const char* WiederholenNichtMoeglich =
    "\r\n»Level wiederholen« ist nicht möglich.";
inline constexpr const char* SchreibFehlerOben =
    "Das Schreiben der Daten in die Datei »tupfen.ini«\r\nist fehlgeschlagen.";
inline constexpr const char* DateiFehltOben =
    "Die zur Wiederholung des Levels erforderliche Datei »tupfen.ini«\r\nwurde nicht gespeichert.";
// The upper line used when the saved repeat file exists but cannot be read, for example when it
// holds "abc".
inline constexpr const char* LeseFehlerOben = "\r\nBeim Einlesen der Werte für die Wiederholung "
                                              "des Levels ist ein Fehler aufgetreten.";

// Shown by the info picture and the matching menu entry, with the upper and lower parts in that
// order.
inline constexpr const char* InfoOben =
    "Programmierung:\r\nLorvintabeck Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr const char* InfoUnten =
    "Grafik:\r\nLorvintabeck Grafikstube\r\nwww.lorvintabeck.example";

} // namespace tupfenfeld::texte
