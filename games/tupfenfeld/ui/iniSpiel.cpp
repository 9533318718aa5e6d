#include "tupfenfeld/ui/iniTupfen.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmHintergrund.h"
#include "tupfenfeld/rules/FeldDatei.h"
#include "tupfenfeld/ui/frmTupfen.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace tupfenfeld {

// The main window exists from the start, so that the messages of the data-folder set-up
// are centred on it.
iniTupfen::iniTupfen(shell::Umgebung& u, platform::RandomSource& random)
    : u_(u), frmTupfen_(std::make_unique<frmTupfen>(u, random))
{
    u_.setHauptfenster(frmTupfen_.get());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect rahmen = frmTupfen_->frameGeometry();
        rahmen.moveCenter(screen->availableGeometry().center());
        frmTupfen_->move(rahmen.topLeft());
    }
}

iniTupfen::~iniTupfen()
{
    u_.setHauptfenster(nullptr);
}

// The field file follows the data folder; the best list always lies in it (or, without
// one, in the program folder).
void iniTupfen::Main()
{
    u_.DatenOrdnerAktiv = false;
    u_.Soundtest();
    u_.DatenOrdnerEinrichten();
    shell::BesteListeVorbereiten(u_);
    frmTupfen& f = *frmTupfen_;
    f.Form_Load();
    f.ZellenAnlegen();
    f.Vorbereiten(u_.DatenPfad() + FeldDateiName);
    if (!u_.SoundkarteDa) {
        f.mnuSound->setEnabled(false);
    }
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    frmHintergrund_->show();
    f.show();
}

} // namespace tupfenfeld
