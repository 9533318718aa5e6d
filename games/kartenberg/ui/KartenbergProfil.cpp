#include "kartenberg/ui/KartenbergProfil.h"

namespace kartenberg {

// No best list; without a place for data the game says nothing.
shell::Profil kartenbergProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = "Kartenberg  Vers.: ";
    p.version = version;
    p.sounds = shell::standardSounds(6);
    p.handbuchOk = "Meldefenster.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    p.keinOrdnerMelden = false;
    p.ohneSoundkarteForm = shell::OhneSoundkarte::MenueAusSchalterAn;
    return p;
}

} // namespace kartenberg
