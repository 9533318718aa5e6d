/*
 * Holds the German texts of the game's messages, questions and file dialogs as UTF-8 constants
 * with \r\n line breaks. Oben and Unten name the upper and lower text of one window. Constants
 * ending in 1 and 2 go before and after a value put in at run time, such as a file name, a folder
 * or a point count. TextePassenTest measures them with long inserted values so each one fits its
 * window.
 */
#pragma once

// The questions and messages of the run-hint puzzle's windows.
namespace funkelgrund::texte {

// The shell's titles show this followed by the version, "Funkelgrund  Vers.: 3.2.0" for {3, 2, 0}.
inline constexpr const char* Titel = "Funkelgrund  Vers.: ";
inline constexpr const char* Handbuch = "funkelgrund.pdf";

inline constexpr const char* SpielEndeOben =
    "Das Spiel ist beendet!\r\nSie haben alle Level erfolgreich gespielt.";
inline constexpr const char* SpielEndeUnten =
    "Es wird geprüft,\r\nob Sie sich in die Liste der Besten Spieler eintragen können.";
inline constexpr const char* DankOben =
    "\r\nVielen Dank!\r\nSie haben Funkelgrund erfolgreich beendet.";
inline constexpr const char* DankUnten =
    "\r\nBesuchen Sie auch meine Homepage.\r\nwww.lorvintabeck.example";

inline constexpr const char* NeuesSpielOben =
    "Es läuft bereits ein aktuelles Spiel.\r\nSind Sie "
    "sicher,\r\ndass Sie ein neues Spiel beginnen möchten?";
inline constexpr const char* NeuesSpielUnten = "\r\n»Neues Spiel« bestätigen";
inline constexpr const char* BeendenOben = "Es läuft bereits ein aktuelles Spiel.\r\nSind Sie "
                                           "sicher,\r\ndass Sie das Spiel beenden möchten?";
inline constexpr const char* BeendenUnten = "\r\n»Spiel beenden« bestätigen";
// The running game's point count goes between Oben1 and Oben2.
inline constexpr const char* EinstellungenOben1 = "Es läuft ein aktuelles Spiel mit ";
inline constexpr const char* EinstellungenOben2 =
    "« Punkten.\r\nWenn Sie die Einstellungen ändern,\r\nmüssen Sie ein neues Spiel beginnen.";
inline constexpr const char* EinstellungenUnten = "\r\n»Einstellungen ändern« bestätigen";

inline constexpr const char* InfoOben = "Spielidee und Programmierung:\r\nLorvintabeck "
                                        "Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr const char* InfoUnten =
    "Grafik:\r\nLorvintabeck Grafikstube\r\nwww.lorvintabeck.example";

// Saved games.
inline constexpr const char* KeinSpielstandOben1 = "Im Ordner ";
// The searched folder goes between KeinSpielstandOben1 and this text.
inline constexpr const char* KeinSpielstandOben2 =
    "\r\nbefindet sich keine Datei mit gespeichtem Spielstand!";
inline constexpr const char* KeinSpielstandUnten =
    "\r\nMöchten Sie selbst nach einer Datei suchen?";
// The chosen file's name goes between KeineSpieledateiOben1 and KeineSpieledateiOben2.
inline constexpr const char* KeineSpieledateiOben1 = "Die gewählte Datei\r\n";
inline constexpr const char* KeineSpieledateiOben2 = "\r\nist keine Spieledatei!";
inline constexpr const char* KeineSpieledateiUnten = "\r\nFalscher Dateitype";
// The lines of a start the player is asked to confirm (saved game or settings).
inline constexpr const char* StartLevelZeile = "Spielstart in Level:  ";
// This line and PunkteZeile begin with a break, so they chain after a value: StartLevelZeile,
// "40", ModusZeile, the mode name, PunkteZeile, then the points.
inline constexpr const char* ModusZeile = "\r\nSpielmodus:  ";
inline constexpr const char* PunkteZeile = "\r\nPunkte:  ";
inline constexpr const char* LadenUnten = "\r\n»Spiel starten« bestätigen";
inline constexpr const char* LeseFehlerOben =
    "Fehler beim Lesen der Datei.\r\nSpielstand konnten nicht geladen werden.";
inline constexpr const char* SchreibFehlerOben =
    "Fehler beim Speichen der Daten\r\nDer Spielstand wurde nicht gespeichert!";
// The error number is appended directly, as in "…Fehlernummer: 13".
inline constexpr const char* FehlernummerUnten = "\r\nFehlernummer: ";
inline constexpr const char* KeinNameOben = "\r\nSie haben keinen gültigen Dateinamen eingeben.";
inline constexpr const char* KeinNameUnten = "\r\nKein gültiger Dateiname";
inline constexpr const char* OeffnenTitel = "Spieldatei öffnen";
inline constexpr const char* SpeichernTitel = "Spieldatei speichern unter";
inline constexpr const char* Filter = "Spieldateien (*.fgl)";

// Options window.
inline constexpr const char* KeineSoundkarteOben =
    "\r\nEs wurde keine Soundkarte,\r\nauf Ihren System erkannt";
inline constexpr const char* KeineSoundkarteUnten = "\r\n»Soundeffekt an« ist nicht möglich!";
// Ends with a break so that the start-level line follows on its own line;
// frmOptionen::cmdNehmen_Click builds that text.
inline constexpr const char* AuswahlOben = "Sie haben folgende Einstellung gewählt\r\n";
inline constexpr const char* AuswahlUnten = "\r\n»Auswahl« bestätigen";

} // namespace funkelgrund::texte
