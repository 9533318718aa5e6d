#include "stapelwacht/ui/iniSpiel.h"

#include "platform/core/Files.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmHintergrund.h"
#include "stapelwacht/ui/IniDatei.h"
#include "stapelwacht/ui/frmSpielfeld.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace stapelwacht {

// The main window exists from the start, so that the messages of the data-folder set-up
// can be centred on it; its load handler runs in its place in the start-up.
iniSpiel::iniSpiel(shell::Umgebung& u, platform::RandomSource& random)
    : u_(u), frmSpielfeld_(std::make_unique<frmSpielfeld>(u, random))
{
    u_.setHauptfenster(frmSpielfeld_.get());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frei = screen->availableGeometry();
        frmSpielfeld_->move(frei.center() - frmSpielfeld_->rect().center());
    }
}

iniSpiel::~iniSpiel()
{
    u_.setHauptfenster(nullptr);
}

bool iniSpiel::Main()
{
    u_.DatenOrdnerAktiv = false;
    u_.Soundtest();
    u_.DatenOrdnerEinrichten();
    if (!frmSpielfeld_->Form_Load()) {
        return false;
    }
    frmSpielfeld& f = *frmSpielfeld_;
    f.KartenPlaetzeAnordnen();
    f.SchattenZeigen();
    f.mnuKartenbilder->setEnabled(true);
    u_.SoundAn = true;
    DateienVorbereiten();
    f.AnzeigenLoeschen();
    f.imgNaechsterLevel->hide();
    if (!u_.SoundkarteDa) {
        f.mnuSound->setEnabled(false);
        u_.SoundAn = false;
    }
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    frmHintergrund_->show();
    f.show();
    u_.SpieleSound(shell::Klang::Start);
    return true;
}

// The setting file is written with set 1 when missing, then read; then the best list.
void iniSpiel::DateienVorbereiten()
{
    if (!platform::fileExists(IniDatei(u_))) {
        IniSchreiben(u_, 1);
    }
    frmSpielfeld_->KartensatzUebernehmen(IniLesen(u_));
    shell::BesteListeVorbereiten(u_);
}

} // namespace stapelwacht
