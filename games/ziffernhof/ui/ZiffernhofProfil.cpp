/*
 * Builds the shell profile for this game: title line, version, six standard sounds and the message
 * windows' manual.
 */
#include "ziffernhof/ui/ZiffernhofProfil.h"

#include "ziffernhof/ui/Texte.h"

namespace ziffernhof {

shell::Profil ziffernhofProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = texte::TitelZeile;
    p.version = version;
    p.sounds = shell::standardSounds(6);
    p.handbuchOk = "Meldefenster.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    return p;
}

} // namespace ziffernhof
