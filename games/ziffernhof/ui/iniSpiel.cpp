/*
 * Builds the Ziffernhof start on shell::Spielstart. Main lays out the window and clears the board,
 * then runs the sound test before passing the sound menu to shell::ohneSoundkarte.
 */
#include "ziffernhof/ui/iniSpiel.h"

#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"

#include <QMenu>

namespace ziffernhof {

// Delegates with the platform's own clock.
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
    shell::ohneSoundkarte(u_, f.mnuSound);
    zeigen();
    return true;
}

} // namespace ziffernhof
