/*
 * Starts the game: sound test, data folder and statistics, then the main window and its blinking
 * start arrow.
 */
#include "gevierttanz/ui/iniSpiel.h"

#include "cards/ui/CardPictureStore.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"

#include <QMenu>
#include <QTimer>

namespace gevierttanz {

bool iniSpiel::Main()
{
    u_.Soundtest();
    u_.SoundAn = true;
    u_.DatenOrdnerAktiv = false;
    u_.DatenOrdnerEinrichten();
    frmGevierttanz& f = hauptfenster();
    // The statistics come before Form_Load because they bring the card set that sizes the places.
    f.StatistikVorbereiten();
    f.Form_Load();
    shell::ohneSoundkarte(u_, f.mnuSound);
    f.PlaetzeAnordnen();
    u_.SpieleSound(shell::Klang::Start);
    zeigen();
    f.imgStart->setPixmap(cards::imgPfeil(1));
    f.Timer3->start(cards::PfeilTakt);
    return true;
}

} // namespace gevierttanz
