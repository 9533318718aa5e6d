#include "tippfuchs/ui/iniSpiel.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "shell/ui/frmDigital.h"

#include <QMenu>

namespace tippfuchs {

// A second instance is refused in the main window's load, before anything is set up.
bool iniSpiel::Main()
{
    u_.Soundtest();
    u_.DatenOrdnerAktiv = false;
    frmSpielfeld& f = hauptfenster();
    if (!f.Form_Load()) {
        return false;
    }
    u_.DatenOrdnerEinrichten();
    u_.SpieleSound(shell::Klang::Start);
    shell::frmDigital::instance();
    shell::BesteListeVorbereiten(u_);
    f.ErsteRunde();
    shell::ohneSoundkarte(u_, f.mnuSound);
    zeigen();
    return true;
}

} // namespace tippfuchs
