#include "augenspitz/ui/iniSpitz.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/core/Bestmarke.h"
#include "shell/ui/frmDigital.h"

namespace augenspitz {

bool iniSpitz::Main()
{
    u_.DatenOrdnerAktiv = false;
    u_.Soundtest();
    u_.DatenOrdnerEinrichten();
    frmSpielfeld& f = hauptfenster();
    f.Form_Load();
    shell::frmDigital::instance();
    shell::BesteListeVorbereiten(u_);
    // Taken once: an entry later in this run leaves it as it was.
    f.Vorbereiten(shell::FuenfterBester(u_.beste));
    zeigen();
    f.Form_Activate();
    return true;
}

} // namespace augenspitz
