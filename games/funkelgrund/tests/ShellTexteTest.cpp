// The texts of the shell's windows in this game, written out.
#include "shell/testing/ShellTexte.h"
#include "funkelgrund/ui/FunkelgrundProfil.h"

#include <gtest/gtest.h>

// The profile for version 3.2.0 is checked against the texts the shell windows show; the best-list
// texts that funkelgrundProfil sets appear here unchanged, and the others come from
// shell::BesteTexte::sie().
TEST(ShellTexteTest, MessageWindowsAndBestList)
{
    const shell::Profil p = funkelgrund::funkelgrundProfil({3, 2, 0});
    // Both title fields join texte::Titel and the version, so {3, 2, 0} reads "3.2.0" after the
    // two blanks and "Vers.:".
    shell::pruefeFenster(p, {.titelOk = "Funkelgrund  Vers.: 3.2.0",
                             .titelJa = "Funkelgrund  Vers.: 3.2.0",
                             .handbuchOk = "Meldefenster.pdf",
                             .handbuchJa = "Meldefenster.pdf",
                             .okTip = "Fenster schließen"});
    // The best list keeps six digits of points, and its ones digit stands 4830 twips from the
    // left.
    shell::pruefeBeste(
        p,
        {.texte = {.frageOben = "Sehr gut!!\r\nSie haben eine neue Bestmarke erreicht.",
                   .frageUnten = "Möchten Sie sich in die Liste der »Besten Spieler« eintragen?",
                   .keinPlatzOben =
                       "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!",
                   .keinPlatzUnten = "Mehr Erfolg beim nächsten »Spiel«.",
                   .leseFehlerMelden = true,
                   .keinPlatzObenGefunden = "",
                   .leseFehlerOben =
                       "Die Daten für »Beste Spieler«\r\nkonnten nicht gelesen werden!",
                   .leseFehlerUnten = "Fehlernummer: ",
                   .speicherFehlerOben =
                       "Die Werte für »Beste Spieler«\r\nkonnten nicht gespeichert werden.",
                   .speicherFehlerUnten = "\r\nFehler beim Speichern",
                   .leerenOben = "\r\nSind Sie sicher,\r\ndass Sie alle Einträge löschen möchten?",
                   .leerenUnten = "\r\n»Einträge löschen« bestätigen",
                   .spalte = "Punkte"},
         .handbuch = "Bestespieler.pdf",
         .handbuchOhneTest = true,
         .stellen = 6,
         .einerLinksTwips = 4830});
}
