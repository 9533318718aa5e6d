// The menus of the main window.
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "ziffernhof/ui/Texte.h"
#include "ziffernhof/ui/frmZiffernhof.h"

#include <QActionGroup>
#include <QMenuBar>

namespace ziffernhof {

void frmZiffernhof::menues()
{
    mnuMenue1 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("Spiel"), 14));
    mnuSpiel[1] = mnuMenue1->addAction(QStringLiteral("&Neues Spiel"));
    mnuSpiel[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuSpiel[1], &QAction::triggered, this, &frmZiffernhof::lblNeu_Click);
    mnuSpiel[2] = mnuMenue1->addAction(QStringLiteral("&Alles richtig?"));
    mnuSpiel[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(mnuSpiel[2], &QAction::triggered, this, &frmZiffernhof::lblProbe_Click);
    mnuSpiel[3] = mnuMenue1->addAction(QStringLiteral("&Lösung zeigen"));
    mnuSpiel[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(mnuSpiel[3], &QAction::triggered, this, &frmZiffernhof::lblErgibt_Click);
    mnuSpiel[4] = mnuMenue1->addSeparator();
    mnuSpiel[5] = mnuMenue1->addAction(QStringLiteral("B&eenden"));
    mnuSpiel[5]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuSpiel[5], &QAction::triggered, this, &frmZiffernhof::lblEnde_Click);

    mnuMenue2 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("Optionen"), 10));
    mnuSound = shell::soundMenue(mnuMenue2, u_, mnuSoundan[1], mnuSoundan[2]);
    mnuMenue2->addSeparator();
    for (int i = 0; i < 5; ++i) {
        QAction* eintrag =
            mnuMenue2->addAction(QString::number(i + 4) + QStringLiteral("  Zahlen"));
        eintrag->setCheckable(true);
        connect(eintrag, &QAction::triggered, this, [this, i] { imgZahl_Click(i); });
        mnuOption[static_cast<std::size_t>(i)] = eintrag;
    }

    mnuMenue3 = menuBar()->addMenu(QStringLiteral("Informationen"));
    shell::eintraege(mnuMenue3,
                     {{QStringLiteral("Spielanleitung"), Qt::Key_F1},
                      {QStringLiteral("allgemeines")},
                      {},
                      {QStringLiteral("zur Anwendung...")}},
                     mnuInfo, [this](int i) { mnuInfo_Click(i); });
}

void frmZiffernhof::mnuInfo_Click(int index)
{
    switch (index) {
    case 1:
        u_.HandbuchOeffnen(texte::Handbuch);
        break;
    case 2:
        u_.HandbuchOeffnen(texte::HandbuchAllgemein);
        break;
    case 4:
        u_.SpieleSound(shell::Klang::Blip);
        u_.Meldung(texte::InfoOben, texte::InfoUnten);
        break;
    default:
        break;
    }
}

} // namespace ziffernhof
