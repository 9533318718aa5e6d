/*
 * Builds the shell profile of this game: the title text and version, six sound files, the manual
 * names, and the best-list file with five default scores. The best-list texts start from the
 * shell's sie() set, and five of them are then replaced with the game's own wording.
 * ShellTexteTest checks the resulting texts.
 */
#include "funkelgrund/ui/FunkelgrundProfil.h"

#include "funkelgrund/ui/Texte.h"

namespace funkelgrund {

shell::Profil funkelgrundProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = texte::Titel;
    p.version = version;
    // SoundDateien; the device is asked before every sound.
    p.sounds = {"WHOOSH.WAV", "FRAGE.WAV", "FEHLER.WAV", "BLIP.WAV", "START.WAV", "TADA.WAV"};
    p.soundkarteJedesMal = true;
    p.handbuchOk = "Meldefenster.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    p.handbuchBeste = "Bestespieler.pdf";
    p.besteHandbuchOhneTest = true;
    p.besteDatei = "funkelgrund.txt";
    // Five default scores, from 15000 down in steps of 500.
    p.besteStandard = {15000, 14500, 14000, 13500, 13000};
    p.besteTexte = shell::BesteTexte::sie();
    p.besteTexte.keinPlatzUnten = "Mehr Erfolg beim nächsten »Spiel«.";
    p.besteTexte.leseFehlerOben = "Die Daten für »Beste Spieler«\r\nkonnten nicht gelesen werden!";
    p.besteTexte.leseFehlerUnten = "Fehlernummer: ";
    p.besteTexte.speicherFehlerOben =
        "Die Werte für »Beste Spieler«\r\nkonnten nicht gespeichert werden.";
    p.besteTexte.speicherFehlerUnten = "\r\nFehler beim Speichern";
    return p;
}

} // namespace funkelgrund
