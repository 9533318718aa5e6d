// The menus of the main window and their commands.
#include "cards/ui/PatienceMenues.h"
#include "cards/ui/frmStatistik.h"
#include "kartenberg/ui/Texte.h"
#include "kartenberg/ui/frmSpiel.h"
#include "shell/Umgebung.h"
#include "shell/ui/Twips.h"

namespace kartenberg {

void frmSpiel::menues()
{
    cards::patienceMenues(*this, u_, texte::Menues,
                          {mnuSpiel, mnuSound, mnuPlay, mnuBilderwahl, mnuInfo},
                          {[this] { NeuesSpiel(); }, [this] { cmdEnde_Click(); },
                           [this] { mnuBilderwahl_Click(); }, [this](int i) { mnuInfo_Click(i); }});
}

void frmSpiel::mnuInfo_Click(int index)
{
    cards::patienceInfo(
        u_,
        {texte::Handbuch, texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(500, 500),
         [this] {
             auto* statistik = new cards::frmStatistik(
                 u_, spiel_.Statistik(), [this] { StatistikZuruecksetzen(); }, this);
             statistik->move(frameGeometry().topLeft() - QPoint(shell::tw(100), shell::tw(100)));
             statistik->show();
         }},
        index);
}

// The chooser is application-modal and calls KartenbilderSetzen when the player takes
// another set; it can be opened at any time, during a round too.
void frmSpiel::mnuBilderwahl_Click()
{
    auto* wahl = new cards::frmKartenWahl(u_, *this, this, texte::Bilderwahl);
    wahl->show();
}

} // namespace kartenberg
