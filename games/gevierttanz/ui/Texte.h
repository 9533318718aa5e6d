/*
 * Holds the window title, the manual's file name, the statistics file name, the chooser's tool
 * tips, the message and question texts and the menu texts as compile-time constants.
 */
#pragma once

#include "cards/ui/PatienceMenues.h"
#include "cards/ui/frmKartenWahl.h"
#include "gevierttanz/rules/Texte.h"

// The texts of the main window's messages and questions.
namespace gevierttanz::texte {

inline constexpr const char* Titel = "Gevierttanz Vers.: ";
inline constexpr const char* Handbuch = "Gevierttanz.pdf";
// Tool tips of the card-picture chooser.
inline constexpr cards::KartenWahlHinweise Bilderwahl{
    "Kartenbilder wählen", "Gewählte Kartenbilder", "Auswahl der Kartenbilder übernehmen",
    "Fenster schließen ohne die Auswahl zu übernehmen"};
// File name only; StatistikDatei puts the data path in front of it.
inline constexpr const char* Datei = "reigenfeld.txt";

// Each message has an upper and a lower text; the \r\n pairs break lines within one label, and a
// leading pair pushes the first line down.
inline constexpr const char* NeuesSpielOben =
    "Sind Sie sicher,\r\ndass Sie ein neues Spiel beginnen möchten?";
// Warns that the running game counts as lost after a yes.
inline constexpr const char* NeuesSpielUnten =
    "Wenn Sie sich für »Ja« entscheiden,\r\nwird das Spiel als verloren gewertet.";
inline constexpr const char* GewonnenOben = "Sehr gut!!\r\nDie Patience ist aufgegangen.";
inline constexpr const char* GewonnenUnten = "Gratulation";
inline constexpr const char* VerlorenOben = "\r\nKein weiterer Zug mehr möglich!";
inline constexpr const char* VerlorenUnten = "\r\nMehr Glück im nächsten Spiel";

inline constexpr const char* LesenFehlerOben =
    "\r\nDas Lesen der Daten für die Statistik ist fehlgeschlagen!";
inline constexpr const char* LesenFehlerUnten =
    "Fehlerbeschreibung: \r\nFehler beim Lesen einer Datei";
inline constexpr const char* SchreibenFehlerOben =
    "\r\nDas Schreiben der Daten für die Statistik ist fehlgeschlagen!";
inline constexpr const char* SchreibenFehlerUnten = "\r\nFehler beim Schreiben";

// The credits shown by the information command.
inline constexpr const char* InfoOben =
    "Programmierung:\r\nLorvintabeck Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr const char* InfoUnten =
    "Grafik:\r\nLorvintabeck Grafikstube und KDE-Kartendecks\r\nwww.lorvintabeck.example";

// The new-game item shares SpielBeginnen with the start button and is reached with Ctrl+S; the
// letters after & are access keys.
inline constexpr cards::PatienceMenueTexte Menues{
    .spiel = "&Gevierttanz",
    .spielBlanks = 18,
    .neu = SpielBeginnen,
    .neuTaste = Qt::CTRL | Qt::Key_S,
    .beenden = "B&eenden",
    .optionen = "Optionen",
    .optionenBlanks = 13,
    .bilderwahl = "Kartenbilder wählen...",
    .information = "&Information",
    .informationBlanks = 21,
    .info = {"Spielanleitung", "allgemein...", "&Statistik..."}};

} // namespace gevierttanz::texte
