#include "wurfkaskade/ui/iniSpiel.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "shell/ui/frmDigital.h"

namespace wurfkaskade {

// A second instance is refused in the main window's load, before anything is set up.
bool iniSpiel::Main()
{
    u_.Soundtest();
    frmSpielFeld& f = hauptfenster();
    if (!f.Form_Load()) {
        return false;
    }
    u_.DatenOrdnerEinrichten();
    shell::frmDigital::instance();
    shell::BesteListeVorbereiten(u_);
    u_.SpieleSound(shell::Klang::Start);
    zeigen();
    shell::ohneSoundkarte(u_, f.mnuSoundMenue);
    return true;
}

} // namespace wurfkaskade
