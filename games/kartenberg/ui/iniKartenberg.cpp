#include "kartenberg/ui/iniKartenberg.h"

#include "cards/ui/CardPictureStore.h"
#include "kartenberg/ui/StatistikDatei.h"
#include "kartenberg/ui/frmSpiel.h"
#include "platform/core/Files.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmHintergrund.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace kartenberg {

// The main window exists from the start, so that the messages of the start-up can be
// centred on it; its load handler runs in its place in the start-up.
iniKartenberg::iniKartenberg(shell::Umgebung& u, platform::RandomSource& random)
    : u_(u), frmSpiel_(std::make_unique<frmSpiel>(u, random))
{
    u_.setHauptfenster(frmSpiel_.get());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frei = screen->availableGeometry();
        frmSpiel_->move(frei.center() - frmSpiel_->rect().center());
    }
}

iniKartenberg::~iniKartenberg()
{
    u_.setHauptfenster(nullptr);
}

// Every start begins with card set 1: this game keeps no card-set setting.
void iniKartenberg::Main()
{
    u_.Soundtest();
    u_.SoundAn = true;
    u_.DatenOrdnerAktiv = false;
    u_.DatenOrdnerEinrichten();
    StatistikVorbereiten();
    frmSpiel& f = *frmSpiel_;
    f.Form_Load();
    f.imgStart->setPixmap(cards::imgPfeil(1));
    f.PlaetzeAnordnen();
    f.SpielfeldLeeren();
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    frmHintergrund_->show();
    f.show();
}

// A missing file is written with both counts 0, then the file is read.
void iniKartenberg::StatistikVorbereiten()
{
    if (!platform::fileExists(StatistikDatei(u_))) {
        StatistikSchreiben(u_, StatistikZaehler{});
    }
    StatistikZaehler zaehler;
    StatistikLesen(u_, zaehler);
    frmSpiel_->statistikUebernehmen(zaehler);
}

} // namespace kartenberg
