// The texts of the shell's windows in this game, written out.
#include "shell/testing/ShellTexte.h"
#include "augenspitz/ui/AugenspitzProfil.h"

#include <gtest/gtest.h>

// Builds the game's shell profile for version {3, 1, 0} and checks its message windows and
// best-list window against the written-out texts. The version shows in both window titles as
// "3.1.0", two spaces after the name.
TEST(ShellTexteTest, MessageWindowsAndBestList)
{
    const shell::Profil p = augenspitz::augenspitzProfil({3, 1, 0});
    shell::pruefeFenster(p, {.titelOk = "Augenspitz  Vers.: 3.1.0",
                             .titelJa = "Augenspitz  Vers.: 3.1.0",
                             .handbuchOk = "Meldefenster.pdf",
                             .handbuchJa = "Meldefenster.pdf",
                             .okTip = "Fenster schließen"});
    // The best list shows six digit places under the column "Punkte", has no manual, and reports
    // read errors with their number. The texts use "\r\n" line breaks, some starting with one to
    // push the text down.
    shell::pruefeBeste(
        p,
        {.texte = {.frageOben = "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.",
                   .frageUnten = "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?",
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
                   .leerenOben = "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchtest?",
                   .leerenUnten = "\r\n»Einträge löschen« bestätigen",
                   .spalte = "Punkte"},
         .handbuch = "",
         .handbuchOhneTest = false,
         .stellen = 6,
         .einerLinksTwips = 4830});
}
