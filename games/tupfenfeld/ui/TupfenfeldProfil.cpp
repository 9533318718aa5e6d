/*
 * Builds the shell profile that the stone-group puzzle hands to the game shell: its title and
 * version, its sound table, its manuals, its best-list file with the standard scores, and its
 * best-list texts. The shell reads these fields. The tests depend on the table order: the bonus
 * plays TADA.WAV, a move plays WHOOSH.WAV, and a failed repeat plays FEHLER.WAV.
 */
#include "tupfenfeld/ui/TupfenfeldProfil.h"

#include "tupfenfeld/ui/Texte.h"

namespace tupfenfeld {

shell::Profil tupfenfeldProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = texte::Titel;
    p.version = version;
    // The game's own table, in the order of its sound numbers.
    p.sounds = {"TADA.WAV",   "WHOOSH.WAV", "CHIMES.WAV", "FRAGE.WAV",
                "FEHLER.WAV", "BLIP.WAV",   "ding.wav"};
    p.besteSounds = false;
    p.handbuchOk = "Meldefenster.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    p.handbuchBeste = "Bestespieler.pdf";
    p.ordnerFehlerDatei = "CHIMES.WAV";
    p.besteDatei = "tupfenfeld.txt";
    // The standard best-list scores. A game total below the lowest one, such as 4 points from one
    // pair, gets the no-entry message.
    p.besteStandard = {5000, 4700, 4400, 4100, 3800};
    p.besteImmerImDatenOrdner = true;
    p.ohneSoundkarteForm = shell::OhneSoundkarte::MenueAusSchalterAn;
    shell::BesteTexte t = shell::BesteTexte::sie();
    t.frageOben = "\r\nSehr gut!!\r\nSie haben eine neue Bestmarke erreicht.";
    t.keinPlatzOben =
        "\r\nEin Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!";
    p.besteTexte = t;
    // A "Nein" to the best-mark question enters nothing.
    p.besteImmerEintragen = false;
    return p;
}

} // namespace tupfenfeld
