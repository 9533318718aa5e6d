#include "knusperjagd/ui/iniFressling.h"

#include "knusperjagd/ui/frmFressling.h"
#include "platform/core/Files.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmHintergrund.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace knusperjagd {

// The main window exists from the start, so that the data folder's messages can be
// centred on it; its load handler runs in its place in the start-up.
iniFressling::iniFressling(shell::Umgebung& u)
    : u_(u), frmFressling_(std::make_unique<frmFressling>(u, zufall_))
{
    u_.setHauptfenster(frmFressling_.get());
    frmFressling_->adjustSize();
    frmFressling_->setFixedSize(frmFressling_->size()); // a fixed single border
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frei = screen->availableGeometry();
        frmFressling_->move(frei.center() - frmFressling_->rect().center());
    }
}

iniFressling::~iniFressling()
{
    u_.setHauptfenster(nullptr);
}

void iniFressling::Main()
{
    u_.DatenOrdnerEinrichten();
    if (!platform::fileExists(shell::BesteDatei(u_))) {
        shell::BesteListeAnlegen(u_);
    }
    frmFressling& f = *frmFressling_;
    f.Form_Load();
    u_.Soundtest();
    if (!u_.SoundkarteDa) {
        f.mnuSound->setEnabled(false);
        u_.SoundAn = false;
    }
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    frmHintergrund_->show();
    f.show();
    f.setFocus();
}

} // namespace knusperjagd
