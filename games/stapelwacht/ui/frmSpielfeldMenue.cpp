// The menus of the main window and their commands.
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "stapelwacht/ui/Texte.h"
#include "stapelwacht/ui/frmSpielfeld.h"

#include <QMenuBar>

namespace stapelwacht {

void frmSpielfeld::menues()
{
    spielMenue();
    optionenMenue();
    infoMenue();
}

void frmSpielfeld::spielMenue()
{
    mnuMenue1 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("Stapelwacht"), 17));
    mnuSpiel[1] = mnuMenue1->addAction(QString::fromUtf8(texte::SpielBeginnen));
    mnuSpiel[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSpiel[2] = mnuMenue1->addSeparator();
    mnuSpiel[3] = mnuMenue1->addAction(QStringLiteral("B&eenden"));
    mnuSpiel[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    for (int i : {1, 3}) {
        connect(mnuSpiel[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuSpiel_Click(i); });
    }
}

void frmSpielfeld::optionenMenue()
{
    mnuMenue3 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 11));
    mnuSound = shell::soundMenue(mnuMenue3, u_, mnuRadau[1], mnuRadau[2]);
    mnuStrich = mnuMenue3->addSeparator();
    mnuStrich->setEnabled(false);
    mnuKartenbilder = mnuMenue3->addAction(QStringLiteral("Kartenbilder wählen..."));
    mnuKartenbilder->setEnabled(false);
    connect(mnuKartenbilder, &QAction::triggered, this, &frmSpielfeld::mnuKartenbilder_Click);
}

void frmSpielfeld::infoMenue()
{
    mnuMenue2 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Information"), 21));
    mnuInfo[1] = mnuMenue2->addAction(QStringLiteral("&Spielanleitung"));
    mnuInfo[1]->setShortcut(QKeySequence(Qt::Key_F1));
    mnuInfo[2] = mnuMenue2->addAction(QStringLiteral("allgemeines..."));
    mnuInfo[3] = mnuMenue2->addSeparator();
    mnuInfo[4] = mnuMenue2->addAction(QStringLiteral("&Beste Spieler..."));
    for (int i : {1, 2, 4}) {
        connect(mnuInfo[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuInfo_Click(i); });
    }
}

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
    switch (index) {
    case 1:
        u_.HandbuchOeffnen(texte::Handbuch);
        break;
    case 2:
        u_.SpieleSound(shell::Klang::Blip);
        u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(500, 500));
        break;
    case 4:
        u_.SpieleSound(shell::Klang::Blip);
        shell::BesteAnsehen(u_, -100, -100);
        break;
    default:
        break;
    }
}

// The chooser is application-modal; nothing follows its opening here, and it calls
// KartenbilderSetzen when the player takes another set.
void frmSpielfeld::mnuKartenbilder_Click()
{
    const Ergebnis out = spiel_.KartenbilderKlicken();
    if (out.kartenbilderWaehlen) {
        auto* wahl = new cards::frmKartenWahl(u_, *this, this);
        wahl->show();
        return;
    }
    spielen(out.sounds);
    u_.Meldung(texte::KartenbilderGesperrtOben, texte::KartenbilderGesperrtUnten,
               shell::Platzierung::versatz(-1000, -1000));
}

} // namespace stapelwacht
