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

void frmFressling::menues()
{
    spielMenue();
    optionenMenue();
    infoMenue();
}

void frmFressling::spielMenue()
{
    QMenu* m = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 15));
    // The entries are numbered from 1 in the order listed, the empty one being a separator. So
    // mnuSpiel_Click sees 1 for a new game and 3 for quitting.
    shell::eintraege(m,
                     {{QStringLiteral("&Neues Spiel"), Qt::CTRL | Qt::Key_N},
                      {},
                      {QStringLiteral("b&eenden"), Qt::CTRL | Qt::Key_E}},
                     mnuSpiel, [this](int i) { mnuSpiel_Click(i); });
}

void frmFressling::optionenMenue()
{
    QMenu* m = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 13));
    mnuSound = shell::soundMenue(m, u_, mnuSoundAn, mnuSoundAus);
    // Only the separator; its handler does nothing.
    shell::eintraege(m, {{}}, mnuOptionen, [](int) {});
    mnuSpielmodus = m->addMenu(QStringLiteral("Spielmodus"));
    std::array<QAction*, 3> spieler{};
    // The modes come back as entries 1 and 2, hence i - 1 for the 0-based mode and an array of
    // three whose slot 0 is not used.
    shell::eintraege(mnuSpielmodus,
                     {{QStringLiteral("Ein Spieler")}, {QStringLiteral("Zwei Spieler")}}, spieler,
                     [this](int i) { imgSpielerAuswahl_Click(i - 1); });
    // The group makes the two checkable entries exclusive.
    auto* gruppe = new QActionGroup(this);
    for (int i = 0; i < 2; ++i) {
        mnuSpieler[i] = spieler[static_cast<std::size_t>(i + 1)];
        mnuSpieler[i]->setCheckable(true);
        mnuSpieler[i]->setActionGroup(gruppe);
    }
    mnuSpieler[0]->setChecked(true);
}

void frmFressling::infoMenue()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("&Informationen"));
    // In order: 1 manual, 2 general, 3 separator, 4 key layout, 5 best players, as mnuInfo_Click
    // dispatches them.
    shell::eintraege(m,
                     {{QStringLiteral("Spielanleitung"), Qt::Key_F1},
                      {QStringLiteral("allgemeines")},
                      {},
                      {QStringLiteral("Tastenbelegung...")},
                      {QStringLiteral("Beste Spieler...")}},
                     mnuInfo, [this](int i) { mnuInfo_Click(i); });
}

void frmFressling::mnuSpiel_Click(int index)
{
    if (index == 1) {
        cmdNeuesSpiel_Click();
    } else if (index == 3) {
        cmdEnde_Click();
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
        // Run through modal so the loop and the ready timer stand still while the dialog is open.
        modal([this] {
            frmTasten tasten(u_, this);
            tasten.move(frameGeometry().topLeft() + QPoint(shell::tw(400), shell::tw(400)));
            tasten.exec();
        });
        break;
    case 5:
        modal([this] {
            // The list is opened only for viewing, with entering switched off.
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
    // The mode is read from the pictures, so it is the one shown on screen.
    nachBefehl(spiel_.neuesSpiel(zweiSpieler() ? 2 : 1));
}

void frmFressling::cmdHilfe_Click()
{
    handbuch(texte::HandbuchSpiel);
}

void frmFressling::cmdInfo_Click()
{
    handbuch(texte::HandbuchAllgemein);
}

// The mode is locked and the new-game controls hidden until the game ends.
void frmFressling::spielBeginnt()
{
    // spielerzahl is 1 or 2, as passed to neuesSpiel, so it gives index 0 or 1 into the picture
    // arrays.
    const int modus = spiel_.spielerzahl() - 1;
    pctScreen->show();
    imgSpielerAktiv[modus]->show();
    imgSpielerAktiv[1 - modus]->hide();
    for (shell::KlickBild* bild : imgSpielerAuswahl) {
        bild->hide();
    }
    mnuSpielmodus->setEnabled(false);
    cmdNeuesSpiel->hide();
    mnuSpiel[1]->setEnabled(false);
}

void frmFressling::imgSpielerAuswahl_Click(int i)
{
    // During a game the mode cannot change. A menu click has already moved the check in the action
    // group, so the check is put back on the current mode.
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
    // Two players exactly when the one-player "active" picture is hidden; spielerModus keeps one
    // of the two shown.
    return imgSpielerAktiv[0]->isHidden();
}

void frmFressling::ExternesEnde()
{
    mnuSpielmodus->setEnabled(true);
    // The mode becomes choosable again: the choice picture of the mode not in use comes back, and
    // the check goes to the current mode.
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
    // Both branches of SpieleOrdner start with ProgrammPfad, so cutting it off leaves the path
    // relative to it, such as "Spiele/" plus the name when the data folder is active.
    const std::string relativ = pfad.substr(u_.ProgrammPfad().size());
    // Only a failed open shows the error message; any other outcome returns quietly.
    if (u_.HandbuchOeffnen(relativ) != shell::Umgebung::Handbuch::Fehlgeschlagen) {
        return;
    }
    modal([this] {
        u_.SpieleSound(shell::Klang::Fehler);
        u_.Meldung(texte::KeinPdfOben, texte::KeinPdfUnten, shell::Platzierung::versatz(100, 100));
    });
}

} // namespace knusperjagd
