#include "kartenberg/ui/iniKartenberg.h"

#include "cards/ui/CardPictureStore.h"
#include "shell/Umgebung.h"

#include <QLabel>

namespace kartenberg {

// Every start begins with card set 1: this game keeps no card-set setting.
bool iniKartenberg::Main()
{
    u_.Soundtest();
    u_.SoundAn = true;
    u_.DatenOrdnerAktiv = false;
    u_.DatenOrdnerEinrichten();
    frmSpiel& f = hauptfenster();
    f.StatistikVorbereiten();
    f.Form_Load();
    f.imgStart->setPixmap(cards::imgPfeil(1));
    f.PlaetzeAnordnen();
    f.SpielfeldLeeren();
    zeigen();
    return true;
}

} // namespace kartenberg
