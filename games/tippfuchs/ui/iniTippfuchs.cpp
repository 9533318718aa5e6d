#include "tippfuchs/ui/iniTippfuchs.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmDigital.h"
#include "shell/ui/frmHintergrund.h"
#include "tippfuchs/ui/frmSpielfeld.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace tippfuchs {

iniTippfuchs::iniTippfuchs(shell::Umgebung& u, platform::RandomSource& zufall)
    : u_(u), frmSpielfeld_(std::make_unique<frmSpielfeld>(u, zufall))
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect rahmen = frmSpielfeld_->frameGeometry();
        rahmen.moveCenter(screen->availableGeometry().center());
        frmSpielfeld_->move(rahmen.topLeft());
    }
}

iniTippfuchs::~iniTippfuchs()
{
    u_.setHauptfenster(nullptr);
}

// A second instance is refused before anything is set up, its system box standing on
// its own; then the data folder, whose messages are centred on the main window.
bool iniTippfuchs::Main()
{
    u_.Soundtest();
    u_.DatenOrdnerAktiv = false;
    if (!frmSpielfeld_->Form_Load()) {
        return false;
    }
    u_.setHauptfenster(frmSpielfeld_.get());
    u_.DatenOrdnerEinrichten();
    u_.SpieleSound(sound::Start);
    shell::frmDigital::instance();
    shell::BesteListeVorbereiten(u_);
    frmSpielfeld_->ErsteRunde();
    if (!u_.SoundkarteDa) {
        frmSpielfeld_->mnuSound->setEnabled(false);
        u_.SoundAn = false;
    }
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    frmHintergrund_->show();
    frmSpielfeld_->show();
    return true;
}

} // namespace tippfuchs
