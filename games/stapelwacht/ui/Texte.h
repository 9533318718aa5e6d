/*
 * Holds the game's window texts as UTF-8 string constants: the title, the start prompt, the upper
 * and lower halves of each question and message, and the labels of the shared patience menus. Line
 * breaks are written as "\r\n", and a leading "\r\n" leaves an empty line above the text in its
 * label.
 */
#pragma once

#include "cards/ui/PatienceMenues.h"
#include "stapelwacht/rules/Texte.h"

// What the player reads in the windows of the three-peak patience.
namespace stapelwacht::texte {

inline constexpr const char* Titel = "Stapelwacht  Vers.:";
inline constexpr const char* Handbuch = "Stapelwacht.pdf";

inline constexpr const char* HierKlicken = "Hier Klicken um zu beginnen !";

// Shown when the talon is clicked while a card on the table still fits.
inline constexpr const char* TalonFrageOben = "\r\nEs ist noch mindestens ein Spielzug möglich !";
inline constexpr const char* TalonFrageUnten =
    "Möchten Sie trotzdem eine weitere Karte aufdecken ?";

inline constexpr const char* NeuesSpielOben = "Sind Sie sicher,\r\ndass Sie ein neues Spiel "
                                              "beginnen möchten?\r\nDas aktuelle Spiel ist noch "
                                              "nicht beendet.";
inline constexpr const char* NeuesSpielUnten =
    "\r\nWenn Sie sich für »Ja« entscheiden,\r\nbeginnen Sie mit Null Punkten.";

inline constexpr const char* BeendenOben =
    "\r\nSind Sie sicher,\r\ndass Sie das Spiel beenden möchten ?";
inline constexpr const char* BeendenUnten = "\r\n»Beenden« bestätigen";

inline constexpr const char* SpielEndeOben =
    "\r\nDieses Spiel ist beendet!\r\nMöchten Sie ein neues Spiel beginnen?";
inline constexpr const char* SpielEndeUnten = "»Neues Spiel« bestätigen";

// Shown when the round ends with no move left.
inline constexpr const char* RundeVerlorenOben = "\r\nKein weiterer Zug mehr möglich.";
inline constexpr const char* RundeVerlorenUnten = "\r\nSchade!";

// The text says that card pictures can be chosen only at the start of a round.
inline constexpr const char* KartenbilderGesperrtOben =
    "\r\nIn diesem Spiel können die Kartenbilder\r\nnur zu Beginn jeder Spielrunde gewählt "
    "werden!";
inline constexpr const char* KartenbilderGesperrtUnten =
    "\r\nBitte bei der nächsten Spielspielrunde beachten!\r\nDanke.";

inline constexpr const char* IniFehlerOben =
    "\r\nDas Schreiben der Daten für die Kartenkennung ist fehlgeschlagen!";
inline constexpr const char* IniFehlerUnten = "\r\nFehler beim Schreiben";

// The information text: programming above, graphics below, each as a heading, the
// authors and their web addresses on three lines.
inline constexpr const char* InfoOben =
    "Spielidee und Programmierung:\r\nLorvintabeck Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr const char* InfoUnten =
    "Grafik:\r\nLorvintabeck Grafikstube und KDE-Kartendecks\r\nwww.lorvintabeck.example  "
    "www.kde.org";

// Labels for the shared patience menus; an ampersand marks an access key, and Ctrl+S triggers the
// new-game entry.
inline constexpr cards::PatienceMenueTexte Menues{
    .spiel = "Stapelwacht",
    .spielBlanks = 17,
    .neu = SpielBeginnen,
    .neuTaste = Qt::CTRL | Qt::Key_S,
    .beenden = "B&eenden",
    .optionen = "&Optionen",
    .optionenBlanks = 11,
    .bilderwahl = "Kartenbilder wählen...",
    .information = "&Information",
    .informationBlanks = 21,
    .info = {"&Spielanleitung", "allgemeines...", "&Beste Spieler..."}};

} // namespace stapelwacht::texte
