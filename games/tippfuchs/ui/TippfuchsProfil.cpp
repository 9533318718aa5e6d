/*
 * Builds the profile the shell uses for this game: the caption from Texte, the given version, six
 * standard sounds, manual names, and a best list file whose five default scores are 15, ranked so
 * that fewer tries win. It starts from the shell's Du-form list texts and replaces several of them
 * with this game's own wording, spacing and column heading.
 */
#include "tippfuchs/ui/TippfuchsProfil.h"

#include "tippfuchs/ui/Texte.h"

namespace tippfuchs {

shell::Profil tippfuchsProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = texte::Titel;
    p.version = version;
    p.sounds = shell::standardSounds(6);
    p.handbuchOk = "Meldefenster.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    p.handbuchBeste = "Bestespieler.pdf";
    p.besteDatei = "tippfuchs.txt";
    // Because smaller is better, a score must be below 15 to enter. In the tests, 15 tries earn
    // nothing and 14 tries take the first place.
    p.besteStandard = {15, 15, 15, 15, 15};
    p.kleinerIstBesser = true;
    // The tests see this value as a best-list window offset of -1000 twips in both directions.
    p.besteEintragVersatzTwips = 1000;
    p.besteTexte = shell::BesteTexte::du();
    p.besteTexte.frageUnten = "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?";
    p.besteTexte.keinPlatzOben =
        "Ein Eintrag in die Liste der » Besten Spieler «\r\nist leider nicht möglich!";
    // The two no-place texts differ only in the spaces inside the guillemets; the fifteen-try test
    // expects this one, without spaces.
    p.besteTexte.keinPlatzObenGefunden =
        "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!";
    p.besteTexte.keinPlatzUnten = "Mehr Erfolg beim nächsten » Spiel «.";
    p.besteTexte.leseFehlerOben =
        "Die Daten für » Beste Spieler «\r\nkonnten nicht gelesen werden!";
    p.besteTexte.leseFehlerUnten = "Fehlernummer: ";
    p.besteTexte.speicherFehlerOben =
        "Die Werte für » Beste Spieler «\r\nkonnten nicht gespeichert werden.";
    p.besteTexte.speicherFehlerUnten = "Fehler beim Speichern";
    p.besteTexte.spalte = "Versuche";
    p.besteStellen = 2;
    p.besteEinerLinksTwips = 4050;
    p.besteBreiteTwips = 4980;
    return p;
}

} // namespace tippfuchs
