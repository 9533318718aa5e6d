#include "wurfkaskade/ui/iniSpiel.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmDigital.h"

#include <QAction>

namespace wurfkaskade {

namespace {

void ohneSoundkarte(shell::Umgebung& u, frmSpielFeld& spielFeld)
{
    if (u.SoundkarteVorhanden()) {
        return;
    }
    spielFeld.mnuSound[1]->setChecked(false);
    spielFeld.mnuSound[1]->setEnabled(false);
    spielFeld.mnuSound[2]->setEnabled(false);
    u.SoundAn = false;
}

} // namespace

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
    ohneSoundkarte(u_, f);
    return true;
}

} // namespace wurfkaskade
