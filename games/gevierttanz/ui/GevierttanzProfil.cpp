#include "gevierttanz/ui/GevierttanzProfil.h"

namespace gevierttanz {

// No best list; without a place for data the game says nothing.
shell::Profil gevierttanzProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = "Gevierttanz Vers.: ";
    p.titelJa = "Gevierttanz  Vers.: ";
    p.okTip = "Fenster schießen";
    p.version = version;
    p.sounds = shell::standardSounds(6);
    p.keinOrdnerMelden = false;
    return p;
}

} // namespace gevierttanz
