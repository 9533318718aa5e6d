#include "ziffernhof/ui/iniZiffernhof.h"

#include "shell/Umgebung.h"
#include "shell/ui/frmHintergrund.h"
#include "ziffernhof/ui/frmZiffernhof.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace ziffernhof {

iniZiffernhof::iniZiffernhof(shell::Umgebung& u, platform::RandomSource& zufall,
                             const platform::Clock& uhr)
    : u_(u), frmZiffernhof_(std::make_unique<frmZiffernhof>(u, zufall, uhr))
{
    u_.setHauptfenster(frmZiffernhof_.get());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect rahmen = frmZiffernhof_->frameGeometry();
        rahmen.moveCenter(screen->availableGeometry().center());
        frmZiffernhof_->move(rahmen.topLeft());
    }
}

iniZiffernhof::~iniZiffernhof()
{
    u_.setHauptfenster(nullptr);
}

void iniZiffernhof::Main()
{
    frmZiffernhof_->Form_Load();
    frmZiffernhof_->SpielfeldLeeren();
    frmHintergrund_ = std::make_unique<shell::frmHintergrund>(u_);
    u_.Soundtest();
    if (!u_.SoundkarteDa) {
        frmZiffernhof_->mnuSound->setEnabled(false);
        u_.SoundAn = false;
    }
    frmHintergrund_->show();
    frmZiffernhof_->show();
}

} // namespace ziffernhof
