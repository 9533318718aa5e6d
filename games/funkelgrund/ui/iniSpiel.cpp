#include "funkelgrund/ui/iniSpiel.h"

#include "funkelgrund/rules/Dateien.h"
#include "platform/core/Files.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "shell/ui/frmDigital.h"

#include <QMenu>

namespace funkelgrund {

// No single-instance guard and no start sound: the data folder, the mode file, the
// best list, the sound menu and the waiting board.
bool iniSpiel::Main()
{
    u_.SoundAn = true;
    u_.DatenOrdnerEinrichten();
    const std::string ordner = u_.DatenPfad();
    if (!platform::fileExists(IniDatei(ordner))) {
        IniSchreiben(ordner, 2);
    }
    const int modus = IniLesen(ordner);
    shell::frmDigital::instance();
    shell::BesteListeVorbereiten(u_);
    frmSpielfeld& f = hauptfenster();
    f.mnusoundan[1]->setChecked(true);
    u_.Soundtest();
    shell::ohneSoundkarte(u_, f.mnuSound);
    f.Vorbereiten(modus, SpieldateiVorhanden(ordner));
    zeigen();
    return true;
}

} // namespace funkelgrund
