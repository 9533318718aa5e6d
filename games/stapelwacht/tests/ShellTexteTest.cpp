// The texts of the shell's windows in this game, written out.
#include "shell/testing/ShellTexte.h"
#include "stapelwacht/ui/StapelwachtProfil.h"

#include <gtest/gtest.h>

// Checks this game's profile against the shell's message windows and best list: version {4, 0, 1}
// shows up in the window titles as "4.0.1".
TEST(ShellTexteTest, MessageWindowsAndBestList)
{
    const shell::Profil p = stapelwacht::stapelwachtProfil({4, 0, 1});
    // Both window kinds carry the same title, with a space after "Vers.:"; the main window title
    // checked in SpielfeldTest has none there.
    shell::pruefeFenster(p, {.titelOk = "Stapelwacht  Vers.: 4.0.1",
                             .titelJa = "Stapelwacht  Vers.: 4.0.1",
                             .handbuchOk = "Statistik.pdf",
                             .handbuchJa = "Meldefenster.pdf",
                             .okTip = "Fenster schließen"});
    // The best list keeps six digits for its score column, the same count as the six score places
    // on the table, and it reports read errors with a number appended after "Fehlernummer: ".
    shell::pruefeBeste(
        p,
        {.texte = {.frageOben = "Sehr gut!!\r\nSie haben eine neue Bestmarke erreicht.",
                   .frageUnten = "Möchten Sie sich in die Liste der »Besten Spieler« eintragen?",
                   .keinPlatzOben =
                       "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!",
                   .keinPlatzUnten = "\r\nMehr Erfolg beim nächsten Spiel.",
                   .leseFehlerMelden = true,
                   .keinPlatzObenGefunden = "",
                   .leseFehlerOben =
                       "\r\nDie Daten für »Beste Spieler«\r\nkonnten nicht gelesen werden!",
                   .leseFehlerUnten = "\r\nFehlernummer: ",
                   .speicherFehlerOben =
                       "\r\nDie Werte für »Beste Spieler«\r\nkonnten nicht gespeichert werden.",
                   .speicherFehlerUnten = "\r\n\r\nFehler beim Speichern",
                   .leerenOben = "\r\nSind Sie sicher,\r\ndass Sie alle Einträge löschen möchten?",
                   .leerenUnten = "\r\n»Einträge löschen« bestätigen",
                   .spalte = "Punkte"},
         .handbuch = "Bestespieler.pdf",
         .handbuchOhneTest = false,
         .stellen = 6,
         .einerLinksTwips = 4830});
}
