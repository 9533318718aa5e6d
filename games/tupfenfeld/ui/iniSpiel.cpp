#include "tupfenfeld/ui/iniSpiel.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "tupfenfeld/rules/FeldDatei.h"

namespace tupfenfeld {

// The field file follows the data folder; the best list always lies in it (or, without
// one, in the program folder). The list is read where it is used: in the best-players
// window and the best-mark check.
bool iniSpiel::Main()
{
    u_.DatenOrdnerAktiv = false;
    u_.Soundtest();
    u_.DatenOrdnerEinrichten();
    shell::BesteListeAnlegenWennFehlt(u_);
    frmTupfen& f = hauptfenster();
    f.Form_Load();
    f.ZellenAnlegen();
    f.Vorbereiten(u_.DatenPfad() + FeldDateiName);
    shell::ohneSoundkarte(u_, f.mnuSound);
    zeigen();
    return true;
}

} // namespace tupfenfeld
