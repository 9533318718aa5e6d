// The menus of the main window and their commands.
#include "cards/ui/frmStatistik.h"
#include "gevierttanz/ui/Texte.h"
#include "gevierttanz/ui/frmGevierttanz.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "shell/ui/Twips.h"

#include <QMenuBar>

namespace gevierttanz {

void frmGevierttanz::menues()
{
    spielMenue();
    optionenMenue();
    infoMenue();
}

void frmGevierttanz::spielMenue()
{
    mnuGevierttanz = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Gevierttanz"), 18));
    mnuSpiel[1] = mnuGevierttanz->addAction(QStringLiteral("&Spiel beginnen"));
    mnuSpiel[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSpiel[1], &QAction::triggered, this, &frmGevierttanz::cmdStart_Click);
    mnuSpiel[2] = mnuGevierttanz->addSeparator();
    mnuSpiel[3] = mnuGevierttanz->addAction(QStringLiteral("B&eenden"));
    mnuSpiel[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuSpiel[3], &QAction::triggered, this, &frmGevierttanz::lblEnde_Click);
}

void frmGevierttanz::optionenMenue()
{
    mnuOptionen = menuBar()->addMenu(shell::menueTitel(QStringLiteral("Optionen"), 13));
    mnuSound = shell::soundMenue(mnuOptionen, u_, mnuRadau[1], mnuRadau[2]);
    mnuOptionen->addSeparator();
    mnuAuswahl = mnuOptionen->addAction(QStringLiteral("Kartenbilder wählen..."));
    connect(mnuAuswahl, &QAction::triggered, this, &frmGevierttanz::mnuAuswahl_Click);
}

void frmGevierttanz::infoMenue()
{
    mnuInformation = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Information"), 21));
    mnuInfo[1] = mnuInformation->addAction(QStringLiteral("Spielanleitung"));
    mnuInfo[1]->setShortcut(QKeySequence(Qt::Key_F1));
    mnuInfo[2] = mnuInformation->addAction(QStringLiteral("allgemein..."));
    mnuInfo[3] = mnuInformation->addSeparator();
    mnuInfo[4] = mnuInformation->addAction(QStringLiteral("&Statistik..."));
    for (int i : {1, 2, 4}) {
        connect(mnuInfo[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuInfo_Click(i); });
    }
}

void frmGevierttanz::mnuInfo_Click(int index)
{
    switch (index) {
    case 1:
        u_.HandbuchOeffnen(texte::Handbuch);
        break;
    case 2:
        u_.SpieleSound(shell::Klang::Blip);
        anhalten();
        u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(1000, 1000));
        weiter();
        break;
    case 4: {
        u_.SpieleSound(shell::Klang::Blip);
        auto* statistik = new cards::frmStatistik(
            u_, spiel_.Statistik(), [this] { StatistikZuruecksetzen(); }, this,
            cards::StatistikVariante::Gevierttanz);
        statistik->move(frameGeometry().topLeft() - QPoint(shell::tw(100), shell::tw(100)));
        modalZeigen(statistik);
        break;
    }
    default:
        break;
    }
}

// The chooser calls KartenbilderSetzen when the player takes another set; it can be
// opened at any time, during a game too.
void frmGevierttanz::mnuAuswahl_Click()
{
    const cards::KartenWahlHinweise hinweise{
        QStringLiteral("Kartenbilder wählen"), QStringLiteral("Gewählte Kartenbilder"),
        QStringLiteral("Auswahl der Kartenbilder übernehmen"),
        QStringLiteral("Fenster schließen ohne die Auswahl zu übernehmen")};
    modalZeigen(new cards::frmKartenWahl(u_, *this, this, hinweise));
}

} // namespace gevierttanz
