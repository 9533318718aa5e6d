#include "gevierttanz/ui/iniGevierttanz.h"

#include "cards/ui/CardPictureStore.h"
#include "gevierttanz/ui/StatistikDatei.h"
#include "gevierttanz/ui/frmGevierttanz.h"
#include "platform/core/Files.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmHintergrund.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace gevierttanz {

// The main window exists from the start, so that the messages of the start-up can be
// centred on it; its load handler runs in its place in the start-up.
iniGevierttanz::iniGevierttanz(shell::Umgebung& u, platform::RandomSource& random)
    : u_(u), frmGevierttanz_(std::make_unique<frmGevierttanz>(u, random))
{
    u_.setHauptfenster(frmGevierttanz_.get());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frei = screen->availableGeometry();
        frmGevierttanz_->move(frei.center() - frmGevierttanz_->rect().center());
    }
}

iniGevierttanz::~iniGevierttanz()
{
    u_.setHauptfenster(nullptr);
}

void iniGevierttanz::Main()
{
    u_.Soundtest();
    u_.SoundAn = true;
    u_.DatenOrdnerAktiv = false;
    u_.DatenOrdnerEinrichten();
    StatistikVorbereiten();
    frmGevierttanz& f = *frmGevierttanz_;
    f.Form_Load();
    if (!u_.SoundkarteDa) {
        f.mnuSound->setEnabled(false);
        u_.SoundAn = false;
    }
    f.PlaetzeAnordnen();
    u_.SpieleSound(1);
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    frmHintergrund_->show();
    f.imgStart->setPixmap(cards::imgPfeil(1));
    f.Timer3->start(300);
    f.show();
}

// A missing file is written with the start values, then the file is read; a failed read
// leaves 0, 0 and set 1.
void iniGevierttanz::StatistikVorbereiten()
{
    if (!platform::fileExists(StatistikDatei(u_))) {
        StatistikSchreiben(u_, StatistikStand{});
    }
    frmGevierttanz_->statistikUebernehmen(StatistikLesen(u_).value_or(StatistikStand{}));
}

} // namespace gevierttanz
