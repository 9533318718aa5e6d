#include "augenspitz/ui/iniSpitz.h"

#include "augenspitz/rules/Bestmarke.h"
#include "augenspitz/ui/frmSpielfeld.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmDigital.h"
#include "shell/ui/frmHintergrund.h"

#include <QGuiApplication>
#include <QScreen>

namespace augenspitz {

// The main window exists from the start, so that the data folder's messages are centred
// on it.
iniSpitz::iniSpitz(shell::Umgebung& u, platform::RandomSource& random)
    : u_(u), frmSpielfeld_(std::make_unique<frmSpielfeld>(u, random))
{
    u_.setHauptfenster(frmSpielfeld_.get());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frei = screen->availableGeometry();
        frmSpielfeld_->move(frei.center() - frmSpielfeld_->rect().center());
    }
}

iniSpitz::~iniSpitz()
{
    u_.setHauptfenster(nullptr);
}

void iniSpitz::Main()
{
    u_.DatenOrdnerAktiv = false;
    u_.Soundtest();
    u_.DatenOrdnerEinrichten();
    frmSpielfeld& f = *frmSpielfeld_;
    f.Form_Load();
    shell::frmDigital::instance();
    shell::BesteListeVorbereiten(u_);
    // Taken once: an entry later in this run leaves it as it was.
    Spiel& spiel = f.spiel();
    spiel.setFuenfterBester(FuenfterBester(u_.beste, u_.profil().besteStandard[4]));
    spiel.SpielfeldZuruecksetzen();
    spiel.NeuesSpielVorbereiten();
    f.ComputerWuerfelAnordnen();
    f.zeigen();
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    frmHintergrund_->show();
    f.show();
    f.Form_Activate();
}

} // namespace augenspitz
