#include "funkelgrund/ui/iniFunkelgrund.h"

#include "funkelgrund/rules/Dateien.h"
#include "funkelgrund/ui/frmSpielfeld.h"
#include "platform/core/Files.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmDigital.h"
#include "shell/ui/frmHintergrund.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace funkelgrund {

iniFunkelgrund::iniFunkelgrund(shell::Umgebung& u, platform::RandomSource& zufall)
    : u_(u), frmSpielfeld_(std::make_unique<frmSpielfeld>(u, zufall))
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect rahmen = frmSpielfeld_->frameGeometry();
        rahmen.moveCenter(screen->availableGeometry().center());
        frmSpielfeld_->move(rahmen.topLeft());
    }
}

iniFunkelgrund::~iniFunkelgrund()
{
    u_.setHauptfenster(nullptr);
}

// No single-instance guard and no start sound: the data folder, the mode file, the
// best list, the sound menu and the waiting board.
void iniFunkelgrund::Main()
{
    u_.SoundAn = true;
    u_.setHauptfenster(frmSpielfeld_.get());
    u_.DatenOrdnerEinrichten();
    const std::string ordner = u_.DatenPfad();
    if (!platform::fileExists(IniDatei(ordner))) {
        IniSchreiben(ordner, 2);
    }
    const int modus = IniLesen(ordner);
    shell::frmDigital::instance();
    shell::BesteListeVorbereiten(u_);
    frmSpielfeld_->mnusoundan[1]->setChecked(true);
    if (!u_.SoundkarteVorhanden()) {
        u_.SoundAn = false;
        frmSpielfeld_->mnuSound->setEnabled(false);
    }
    frmSpielfeld_->Vorbereiten(modus, SpieldateiVorhanden(ordner));
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    frmHintergrund_->show();
    frmSpielfeld_->show();
}

} // namespace funkelgrund
