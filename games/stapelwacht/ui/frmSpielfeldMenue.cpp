// The menus of the main window and their commands.
#include "cards/ui/PatienceMenues.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "stapelwacht/ui/Texte.h"
#include "stapelwacht/ui/frmSpielfeld.h"

namespace stapelwacht {

// Builds the menus through cards::patienceMenues and routes their entries here: Spiel entries 1
// and 3, the card-picture entry and the Info entries with their index. Both the returned mnuStrich
// and the card-picture menu start disabled; iniSpiel::Main enables mnuKartenbilder once the window
// has loaded and laid out its card places.
void frmSpielfeld::menues()
{
    mnuStrich = cards::patienceMenues(
        *this, u_, texte::Menues, {mnuSpiel, mnuSound, mnuRadau, mnuKartenbilder, mnuInfo},
        {[this] { mnuSpiel_Click(1); }, [this] { mnuSpiel_Click(3); },
         [this] { mnuKartenbilder_Click(); }, [this](int i) { mnuInfo_Click(i); }});
    mnuStrich->setEnabled(false);
    mnuKartenbilder->setEnabled(false);
}

// Entry 1 takes the same path as the start button, entry 3 the same as the end button; any other
// index does nothing.
void frmSpielfeld::mnuSpiel_Click(int index)
{
    if (index == 1) {
        cmdNeu_Click();
    } else if (index == 3) {
        cmdEnde_Click();
    }
}

void frmSpielfeld::mnuInfo_Click(int index)
{
    // The index goes straight to patienceInfo; the callback opens the best list at offset -100,
    // -100.
    cards::patienceInfo(u_,
                        {texte::Handbuch, texte::InfoOben, texte::InfoUnten,
                         shell::Platzierung::versatz(500, 500),
                         [this] { shell::BesteAnsehen(u_, -100, -100); }},
                        index);
}

void frmSpielfeld::mnuKartenbilder_Click()
{
    // The rules decide what follows, so a locked set or the chooser comes back through nachBefehl.
    nachBefehl(spiel_.KartenbilderKlicken());
}

} // namespace stapelwacht
