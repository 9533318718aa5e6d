#include "gevierttanz/ui/iniSpiel.h"

#include "cards/ui/CardPictureStore.h"
#include "gevierttanz/ui/StatistikDatei.h"
#include "platform/core/Files.h"
#include "shell/Umgebung.h"

#include <QMenu>
#include <QTimer>

namespace gevierttanz {

bool iniSpiel::Main()
{
    u_.Soundtest();
    u_.SoundAn = true;
    u_.DatenOrdnerAktiv = false;
    u_.DatenOrdnerEinrichten();
    StatistikVorbereiten();
    frmGevierttanz& f = hauptfenster();
    f.Form_Load();
    if (!u_.SoundkarteDa) {
        f.mnuSound->setEnabled(false);
        u_.SoundAn = false;
    }
    f.PlaetzeAnordnen();
    u_.SpieleSound(1);
    zeigen();
    f.imgStart->setPixmap(cards::imgPfeil(1));
    f.Timer3->start(300);
    return true;
}

// A missing file is written with the start values, then the file is read; a failed read
// leaves 0, 0 and set 1.
void iniSpiel::StatistikVorbereiten()
{
    if (!platform::fileExists(StatistikDatei(u_))) {
        StatistikSchreiben(u_, StatistikStand{});
    }
    hauptfenster().statistikUebernehmen(StatistikLesen(u_).value_or(StatistikStand{}));
}

} // namespace gevierttanz
