// The main window's menus and commands: new game, player mode, manuals, the windows
// of the information menu and the step after the best-list check.
#include "knusperjagd/ui/Bildflaeche.h"
#include "knusperjagd/ui/Texte.h"
#include "knusperjagd/ui/frmFressling.h"
#include "knusperjagd/ui/frmTasten.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Menues.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>

namespace knusperjagd {

namespace {

QString text(const char* t)
{
    return QString::fromUtf8(t).remove(QLatin1Char('\r'));
}

} // namespace

void frmFressling::menues()
{
    spielMenue();
    optionenMenue();
    infoMenue();
}

void frmFressling::spielMenue()
{
    QMenu* m = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 15));
    mnuSpiel[1] = m->addAction(QStringLiteral("&Neues Spiel"));
    mnuSpiel[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuSpiel[1], &QAction::triggered, this, &frmFressling::cmdNeuesSpiel_Click);
    mnuSpiel[2] = m->addSeparator();
    mnuSpiel[3] = m->addAction(QStringLiteral("b&eenden"));
    mnuSpiel[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuSpiel[3], &QAction::triggered, this, &frmFressling::SpielBeenden);
}

void frmFressling::optionenMenue()
{
    QMenu* m = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 13));
    mnuSound = shell::soundMenue(m, u_, mnuSoundAn, mnuSoundAus);
    m->addSeparator();
    mnuSpielmodus = m->addMenu(QStringLiteral("Spielmodus"));
    auto* gruppe = new QActionGroup(this);
    const char* namen[2] = {"Ein Spieler", "Zwei Spieler"};
    for (int i = 0; i < 2; ++i) {
        mnuSpieler[i] = mnuSpielmodus->addAction(QString::fromUtf8(namen[i]));
        mnuSpieler[i]->setCheckable(true);
        gruppe->addAction(mnuSpieler[i]);
        connect(mnuSpieler[i], &QAction::triggered, this,
                [this, i] { imgSpielerAuswahl_Click(i); });
    }
    mnuSpieler[0]->setChecked(true);
}

void frmFressling::infoMenue()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("&Informationen"));
    mnuInfo[1] = m->addAction(QStringLiteral("Spielanleitung"));
    mnuInfo[1]->setShortcut(QKeySequence(Qt::Key_F1));
    mnuInfo[2] = m->addAction(QStringLiteral("allgemeines"));
    m->addSeparator();
    mnuInfo[4] = m->addAction(QStringLiteral("Tastenbelegung..."));
    mnuInfo[5] = m->addAction(QStringLiteral("Beste Spieler..."));
    for (const int i : {1, 2, 4, 5}) {
        connect(mnuInfo[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuInfo_Click(i); });
    }
}

void frmFressling::mnuInfo_Click(int index)
{
    switch (index) {
    case 1:
        cmdHilfe_Click();
        break;
    case 2:
        cmdInfo_Click();
        break;
    case 4:
        modal([this] {
            frmTasten tasten(u_, this);
            tasten.move(frameGeometry().topLeft() + QPoint(shell::tw(400), shell::tw(400)));
            tasten.exec();
        });
        break;
    case 5:
        modal([this] {
            u_.BesteEintragen = false;
            shell::BesteAnsehen(u_, 400, 400);
        });
        break;
    default:
        break;
    }
}

void frmFressling::cmdNeuesSpiel_Click()
{
    if (spiel_.spielAktiv()) {
        return;
    }
    const int modus = zweiSpieler() ? 1 : 0;
    const Ergebnis e = spiel_.neuesSpiel(modus + 1);
    pctScreen->show();
    imgSpielerAktiv[modus]->show();
    imgSpielerAktiv[1 - modus]->hide();
    lblZeigeInfo->setText(text(modus == 0 ? texte::EinSpielerAktiv : texte::ZweiSpielerAktiv));
    for (shell::KlickBild* bild : imgSpielerAuswahl) {
        bild->hide();
    }
    mnuSpielmodus->setEnabled(false);
    cmdNeuesSpiel->hide();
    mnuSpiel[1]->setEnabled(false);
    nachBefehl(e);
}

void frmFressling::imgSpielerAuswahl_Click(int i)
{
    if (spiel_.spielAktiv()) {
        mnuSpieler[zweiSpieler() ? 1 : 0]->setChecked(true);
        return;
    }
    spielerModus(i);
}

void frmFressling::spielerModus(int i)
{
    imgSpielerAuswahl[i]->hide();
    imgSpielerAuswahl[1 - i]->show();
    imgSpielerAktiv[i]->show();
    imgSpielerAktiv[1 - i]->hide();
    mnuSpieler[i]->setChecked(true);
}

bool frmFressling::zweiSpieler() const
{
    return imgSpielerAktiv[0]->isHidden();
}

void frmFressling::ExternesEnde()
{
    mnuSpielmodus->setEnabled(true);
    const int andere = zweiSpieler() ? 0 : 1;
    imgSpielerAuswahl[andere]->show();
    mnuSpieler[1 - andere]->setChecked(true);
}

std::string frmFressling::SpieleOrdner() const
{
    // The sub-folder that also holds the named sounds.
    return u_.DatenOrdnerAktiv ? u_.ProgrammPfad() + "Spiele/" : u_.ProgrammPfad();
}

void frmFressling::handbuch(const std::string& name)
{
    const std::string pfad = SpieleOrdner() + name;
    const std::string relativ = pfad.substr(u_.ProgrammPfad().size());
    if (u_.HandbuchOeffnen(relativ) != shell::Umgebung::Handbuch::Fehlgeschlagen) {
        return;
    }
    modal([this] {
        u_.SpieleSound(shell::Klang::Fehler);
        u_.Meldung(texte::KeinPdfOben, texte::KeinPdfUnten, shell::Platzierung::versatz(100, 100));
    });
}

} // namespace knusperjagd
