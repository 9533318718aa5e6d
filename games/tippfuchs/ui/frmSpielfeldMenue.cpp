// The menus of the main window.
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "tippfuchs/ui/frmSpielfeld.h"

#include <QMenuBar>

namespace tippfuchs {

void frmSpielfeld::menues()
{
    mnuMenue1 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 21));
    mnuSpiel[1] = mnuMenue1->addAction(QStringLiteral("B&eenden"));
    mnuSpiel[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuSpiel[1], &QAction::triggered, this, &frmSpielfeld::BeendenFragen);

    mnuMenue2 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 16));
    mnuSound = shell::soundMenue(mnuMenue2, u_, mnuRadau[1], mnuRadau[2]);

    mnuMenue3 = menuBar()->addMenu(QStringLiteral("&Informationen"));
    mnuInfo[1] = mnuMenue3->addAction(QStringLiteral("&Spielanleitung"));
    mnuInfo[1]->setShortcut(QKeySequence(Qt::Key_F1));
    mnuInfo[2] = mnuMenue3->addAction(QStringLiteral("allgemeines..."));
    mnuInfo[3] = mnuMenue3->addSeparator();
    mnuInfo[4] = mnuMenue3->addAction(QStringLiteral("Beste Spieler..."));
    for (int i : {1, 2, 4}) {
        connect(mnuInfo[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuInfo_Click(i); });
    }
}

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
