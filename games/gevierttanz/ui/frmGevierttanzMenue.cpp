// The menus of the main window and their commands.
#include "cards/ui/PatienceMenues.h"
#include "cards/ui/frmStatistik.h"
#include "gevierttanz/ui/Texte.h"
#include "gevierttanz/ui/frmGevierttanz.h"
#include "shell/Umgebung.h"
#include "shell/ui/Twips.h"

namespace gevierttanz {

void frmGevierttanz::menues()
{
    cards::patienceMenues(*this, u_, texte::Menues,
                          {mnuSpiel, mnuSound, mnuRadau, mnuAuswahl, mnuInfo},
                          {[this] { cmdStart_Click(); }, [this] { lblEnde_Click(); },
                           [this] { mnuAuswahl_Click(); }, [this](int i) { mnuInfo_Click(i); }});
}

// The game's timers are held while a window is open.
void frmGevierttanz::mnuInfo_Click(int index)
{
    cards::patienceInfo(u_,
                        {texte::Handbuch, texte::InfoOben, texte::InfoUnten,
                         shell::Platzierung::versatz(1000, 1000),
                         [this] {
                             auto* statistik = new cards::frmStatistik(
                                 u_, spiel_.Statistik(), [this] { StatistikZuruecksetzen(); }, this,
                                 cards::StatistikVariante::Gevierttanz);
                             statistik->move(frameGeometry().topLeft() -
                                             QPoint(shell::tw(100), shell::tw(100)));
                             modalZeigen(statistik);
                         },
                         [this] { anhalten(); }, [this] { weiter(); }},
                        index);
}

// The chooser calls KartenbilderSetzen when the player takes another set; it can be
// opened at any time, during a game too.
void frmGevierttanz::mnuAuswahl_Click()
{
    modalZeigen(new cards::frmKartenWahl(u_, *this, this, texte::Bilderwahl));
}

} // namespace gevierttanz
