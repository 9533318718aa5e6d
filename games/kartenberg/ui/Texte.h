/*
 * The fixed German texts of the main window: the title, the manual name, the tool tips of the
 * picture chooser, the menu captions, and every message and question as an upper and a lower part,
 * shown together in one dialog. "\r\n" breaks a line. A leading "\r\n" starts the part with an
 * empty line.
 */
#pragma once

#include "cards/ui/PatienceMenues.h"
#include "cards/ui/frmKartenWahl.h"

// The texts of the main window's messages and questions.
namespace kartenberg::texte {

inline constexpr const char* Titel = "Kartenberg Vers.: ";
inline constexpr const char* Handbuch = "Kartenberg.pdf";
// Tool tips of the card-picture chooser.
inline constexpr cards::KartenWahlHinweise Bilderwahl{
    "Kartenbilder auswählen", "Gewählte Kartenbilder", "Auswahl übernehmen", "Fenster schließen"};

inline constexpr const char* NeuesSpielOben =
    "\r\nDie Spielrunde ist noch nicht beendet.\r\nMöchten Sie ein neues Spiel beginnen?";
// The lower part warns that Ja counts the round as lost, which matches the lost count that
// NeuesSpielBestaetigt adds.
inline constexpr const char* NeuesSpielUnten =
    "Wenn Sie sich für »Ja« entscheiden,\r\nwird dieses Spiel als verloren bewertet.";
inline constexpr const char* BeendenOben =
    "\r\nSind Sie sicher,\r\ndass Sie das Spiel beenden möchten?";
// The quit question, asked before the confirmation that ends the program.
inline constexpr const char* BeendenUnten = "\r\n»Spiel beenden« bestätigen";
inline constexpr const char* GewonnenOben = "\r\nGratulation\r\nDie Patience ist aufgegangen.";
inline constexpr const char* VerlorenOben =
    "Die Spielrunde ist beendet, \r\ndie Patience nicht aufgegangen.\r\nLeider verloren.";
// The won question and the lost question share this lower part.
inline constexpr const char* NochEinSpielUnten = "\r\nMöchten Sie ein neues Spiel beginnen?";

// These read and write failure pairs are the ones that StatistikLesen and StatistikSchreiben show,
// and frmSpiel passes all four to its statistics file.
inline constexpr const char* LesenFehlerOben =
    "\r\nDas Lesen der Daten für die Statistik ist fehlgeschlagen!";
inline constexpr const char* LesenFehlerUnten = "\r\nFehler beim Lesen der Daten";
inline constexpr const char* SchreibenFehlerOben =
    "\r\nDas Schreiben der Daten für die Statistik ist fehlgeschlagen!";
inline constexpr const char* SchreibenFehlerUnten = "\r\nFehler beim Speichern der Daten";

// The upper and lower parts of the information message, which is measured like the others in the
// text tests.
inline constexpr const char* InfoOben =
    "Programmierung:\r\nLorvintabeck Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr const char* InfoUnten =
    "Grafik:\r\nLorvintabeck Grafikstube und KDE-Kartendecks\r\nwww.lorvintabeck.example";

// The menu captions. An ampersand marks a letter's access key, and Ctrl+N starts a new game from
// the Spiel menu.
inline constexpr cards::PatienceMenueTexte Menues{
    .spiel = "&Spiel",
    .spielBlanks = 19,
    .neu = "&Neues Spiel    ",
    .neuTaste = Qt::CTRL | Qt::Key_N,
    .beenden = "b&eenden",
    .optionen = "&Optionen",
    .optionenBlanks = 16,
    .bilderwahl = "Spielartenbilder wählen...",
    .information = "&Informatinen",
    .informationBlanks = 18,
    .info = {"S&pielanleitung", "allgemeines...", "S&tatistik..."}};

} // namespace kartenberg::texte
