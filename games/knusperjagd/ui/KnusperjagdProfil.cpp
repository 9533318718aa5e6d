/*
 * Builds the shell profile for the maze game: title prefix, version, seven standard sounds, older
 * windows, the manual files, the best-list file with its default scores, and the best list's
 * texts, which start from the Du form with some lines replaced.
 */
#include "knusperjagd/ui/KnusperjagdProfil.h"

namespace knusperjagd {

shell::Profil knusperjagdProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = "Knusperjagd Vers.: ";
    p.version = version;
    p.zufallsKeim = 1; // the game never reseeds: every start repeats the ghosts' draws
    p.sounds = shell::standardSounds(7);
    p.alteFenster = true;
    p.handbuchOk = "meldefenster.pdf";
    p.handbuchJa = "meldefenster.pdf";
    p.handbuchBeste = "Bestespieler_neu.pdf";
    p.ordnerFehlerUnten = "\r\nDaten können nicht gespeichert werden!";
    p.besteDatei = "fressling.txt";
    // Five default scores, highest first, in steps of 2000.
    p.besteStandard = {18000, 16000, 14000, 12000, 10000};
    // 100 twips is 100/1440 inch, about 6.7 pixels at 96 dpi.
    p.besteEintragVersatzTwips = 100;
    shell::BesteTexte t = shell::BesteTexte::du();
    t.frageUnten = "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?";
    t.keinPlatzUnten = "Mehr Erfolg beim nächsten »Spiel«.";
    t.leseFehlerOben = "Die Daten für »Beste Spieler«\r\nkonnten nicht gelesen werden!";
    t.leseFehlerUnten = "Fehlernummer: ";
    t.speicherFehlerOben = "Die Werte für »Beste Spieler«\r\nkonnten nicht gespeichert werden.";
    t.speicherFehlerUnten = "\r\nFehler beim Speichern";
    t.leerenOben = "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchten?";
    p.besteTexte = t;
    return p;
}

} // namespace knusperjagd
