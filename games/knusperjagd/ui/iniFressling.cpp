#include "knusperjagd/ui/iniFressling.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"

namespace knusperjagd {

// The main window exists from the start, so that the data folder's messages can be
// centred on it; its load handler runs in its place in the start-up.
bool iniFressling::Main()
{
    u_.DatenOrdnerEinrichten();
    shell::BesteListeAnlegenWennFehlt(u_);
    frmFressling& f = hauptfenster();
    f.Form_Load();
    u_.Soundtest();
    shell::ohneSoundkarte(u_, f.mnuSound);
    zeigen();
    f.setFocus();
    return true;
}

} // namespace knusperjagd
