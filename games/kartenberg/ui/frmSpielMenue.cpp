// The menus of the main window and their commands.
#include "cards/ui/frmStatistik.h"
#include "kartenberg/ui/Texte.h"
#include "kartenberg/ui/frmSpiel.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "shell/ui/Twips.h"

#include <QMenuBar>

namespace kartenberg {

void frmSpiel::menues()
{
    spielMenue();
    optionenMenue();
    infoMenue();
}

void frmSpiel::spielMenue()
{
    mnuSpielMenue = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 19));
    mnuSpiel[1] = mnuSpielMenue->addAction(QStringLiteral("&Neues Spiel    "));
    mnuSpiel[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuSpiel[1], &QAction::triggered, this, &frmSpiel::NeuesSpiel);
    mnuSpiel[2] = mnuSpielMenue->addSeparator();
    mnuSpiel[3] = mnuSpielMenue->addAction(QStringLiteral("b&eenden"));
    mnuSpiel[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuSpiel[3], &QAction::triggered, this, &frmSpiel::cmdEnde_Click);
}

void frmSpiel::optionenMenue()
{
    mnuOptionen = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 16));
    mnuSound = shell::soundMenue(mnuOptionen, u_, mnuPlay[1], mnuPlay[2]);
    mnuOptionen->addSeparator();
    mnuBilderwahl = mnuOptionen->addAction(QStringLiteral("Spielartenbilder wählen..."));
    connect(mnuBilderwahl, &QAction::triggered, this, &frmSpiel::mnuBilderwahl_Click);
}

void frmSpiel::infoMenue()
{
    mnuInformationen = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Informatinen"), 18));
    mnuInfo[1] = mnuInformationen->addAction(QStringLiteral("S&pielanleitung"));
    mnuInfo[1]->setShortcut(QKeySequence(Qt::Key_F1));
    mnuInfo[2] = mnuInformationen->addAction(QStringLiteral("allgemeines..."));
    mnuInfo[3] = mnuInformationen->addSeparator();
    mnuInfo[4] = mnuInformationen->addAction(QStringLiteral("S&tatistik..."));
    for (int i : {1, 2, 4}) {
        connect(mnuInfo[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuInfo_Click(i); });
    }
}

void frmSpiel::mnuInfo_Click(int index)
{
    switch (index) {
    case 1:
        u_.HandbuchOeffnen(texte::Handbuch);
        break;
    case 2:
        u_.SpieleSound(shell::Klang::Blip);
        u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(500, 500));
        break;
    case 4: {
        u_.SpieleSound(shell::Klang::Blip);
        auto* statistik = new cards::frmStatistik(
            u_, spiel_.Statistik(), [this] { StatistikZuruecksetzen(); }, this);
        statistik->move(frameGeometry().topLeft() - QPoint(shell::tw(100), shell::tw(100)));
        statistik->show();
        break;
    }
    default:
        break;
    }
}

// The chooser is application-modal and calls KartenbilderSetzen when the player takes
// another set; it can be opened at any time, during a round too.
void frmSpiel::mnuBilderwahl_Click()
{
    const cards::KartenWahlHinweise hinweise{
        QStringLiteral("Kartenbilder auswählen"), QStringLiteral("Gewählte Kartenbilder"),
        QStringLiteral("Auswahl übernehmen"), QStringLiteral("Fenster schließen")};
    auto* wahl = new cards::frmKartenWahl(u_, *this, this, hinweise);
    wahl->show();
}

} // namespace kartenberg
