#include "ziffernhof/ui/iniSpiel.h"

#include "shell/Umgebung.h"

#include <QMenu>

namespace ziffernhof {

iniSpiel::iniSpiel(shell::Umgebung& u, platform::RandomSource& zufall)
    : iniSpiel(u, zufall, u.plattform().clock())
{
}

iniSpiel::iniSpiel(shell::Umgebung& u, platform::RandomSource& zufall, const platform::Clock& uhr)
    : Spielstart(u, zufall, uhr)
{
}

bool iniSpiel::Main()
{
    frmZiffernhof& f = hauptfenster();
    f.Form_Load();
    f.SpielfeldLeeren();
    u_.Soundtest();
    if (!u_.SoundkarteDa) {
        f.mnuSound->setEnabled(false);
        u_.SoundAn = false;
    }
    zeigen();
    return true;
}

} // namespace ziffernhof
