// The texts of the shell's windows in this game, written out.
#include "shell/testing/ShellTexte.h"
#include "wurfkaskade/ui/WurfkaskadeProfil.h"

#include <gtest/gtest.h>

// Checks the shell's windows as built from this game's profile for version 3.1.0, comparing every
// text literally. The OK and yes/no windows share one title but open different manual files. The
// best-player list is checked for its question, no-room, read, save and emptying texts, its
// manual, and six places in a points column headed Punkte.
TEST(ShellTexteTest, MessageWindowsAndBestList)
{
    const shell::Profil p = wurfkaskade::wurfkaskadeProfil({3, 1, 0});
    // The OK button's tooltip is checked together with the titles and manual names.
    shell::pruefeFenster(p, {.titelOk = "Wurfkaskade  Vers.: 3.1.0",
                             .titelJa = "Wurfkaskade  Vers.: 3.1.0",
                             .handbuchOk = "Meldung.pdf",
                             .handbuchJa = "Meldefenster.pdf",
                             .okTip = "Fenster schließen"});
    // The informal question, the formal emptying; a failed read is not reported.
    shell::pruefeBeste(
        p,
        {.texte = {.frageOben = "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.",
                   .frageUnten = "Möchtest Du Dich in die Liste der »Besten Spieler« eintragen?",
                   .keinPlatzOben =
                       "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!",
                   .keinPlatzUnten = "\r\nMehr Erfolg beim nächsten Spiel.",
                   .leseFehlerMelden = false,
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
         .handbuch = "BesteSpieler.pdf",
         .handbuchOhneTest = false,
         .stellen = 6,
         .einerLinksTwips = 4830});
}
