/*
 * Builds this game's shell profile: the title prefix with the given version, five standard sounds,
 * the manual file, and the best-list file with its default scores and its "Du" texts.
 */
#include "augenspitz/ui/AugenspitzProfil.h"

namespace augenspitz {

shell::Profil augenspitzProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = "Augenspitz  Vers.: ";
    p.version = version;
    p.sounds = shell::standardSounds(5);
    p.handbuchOk = "Meldefenster.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    p.besteDatei = "augenspitz.txt";
    // Five default scores, highest first; on a fresh start the fifth best is therefore 18.
    p.besteStandard = {26, 24, 22, 20, 18};
    p.besteOhneTasten = true;
    p.besteTexte = shell::BesteTexte::du();
    p.besteTexte.frageUnten = "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?";
    return p;
}

} // namespace augenspitz
