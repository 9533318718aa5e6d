/*
 * Builds the game's shell profile: title prefix, version, seven standard sounds, help documents,
 * and a best-player file kept in the data folder with five default scores from 55000 down to
 * 35000.
 */
#include "stapelwacht/ui/StapelwachtProfil.h"

namespace stapelwacht {

shell::Profil stapelwachtProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = "Stapelwacht  Vers.: ";
    p.version = version;
    p.sounds = shell::standardSounds(7);
    p.handbuchOk = "Statistik.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    p.handbuchBeste = "Bestespieler.pdf";
    p.besteDatei = "stapelwacht.txt";
    p.besteStandard = {55000, 50000, 45000, 40000, 35000};
    p.besteImmerImDatenOrdner = true;
    p.besteTexte = shell::BesteTexte::sie();
    return p;
}

} // namespace stapelwacht
