// The menus of the main window.
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "tippfuchs/ui/frmSpielfeld.h"

#include <QMenuBar>

namespace tippfuchs {

// Adds three menus to the menu bar. shell::eintraege wires each item into its action array and
// calls the handler with that item's index. In mnuInfo_Click below, the empty fourth entry of the
// Informationen menu has no case.
void frmSpielfeld::menues()
{
    mnuMenue1 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 21));
    shell::eintraege(mnuMenue1, {{QStringLiteral("B&eenden"), QKeySequence(Qt::CTRL | Qt::Key_E)}},
                     mnuSpiel, [this](int i) { mnuSpiel_Click(i); });

    mnuMenue2 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 16));
    // The sound submenu fills mnuRadau[1] and mnuRadau[2], the "an" and "aus" items; mnuRadau[0]
    // is left unset here.
    mnuSound = shell::soundMenue(mnuMenue2, u_, mnuRadau[1], mnuRadau[2]);

    mnuMenue3 = menuBar()->addMenu(QStringLiteral("&Informationen"));
    shell::eintraege(mnuMenue3,
                     {{QStringLiteral("&Spielanleitung"), Qt::Key_F1},
                      {QStringLiteral("allgemeines...")},
                      {},
                      {QStringLiteral("Beste Spieler...")}},
                     mnuInfo, [this](int i) { mnuInfo_Click(i); });
}

// Index 1 is the manual, the same as F1 and the help label. Index 2 is the info box and index 4
// the best list; any other index does nothing.
void frmSpielfeld::mnuInfo_Click(int index)
{
    switch (index) {
    case 1:
        lblHilfe_Click();
        break;
    case 2:
        lblInfo_Click();
        break;
    case 4:
        shell::BesteAnsehen(u_, -1000, -1000);
        break;
    default:
        break;
    }
}

} // namespace tippfuchs
