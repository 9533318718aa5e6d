// The menus of the main window and their entries' clicks.
#include "funkelgrund/ui/frmSpielfeld.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"

#include <QMenuBar>

namespace funkelgrund {

void frmSpielfeld::menues()
{
    QMenu* spiel = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 21));
    // An empty entry becomes a separator and the entries fill the array from slot 1, so slot 3
    // here is saving and slot 4 the separator; the callback receives the slot.
    shell::eintraege(spiel,
                     {{QStringLiteral("Neues Spiel"), Qt::CTRL | Qt::Key_N},
                      {QStringLiteral("Spielstand laden..."), Qt::CTRL | Qt::Key_O},
                      {QStringLiteral("Spielstand speichern unter..."), Qt::CTRL | Qt::Key_S},
                      {},
                      {QStringLiteral("b&eenden")}},
                     mnuSpiel, [this](int i) { mnuSpiel_Click(i); });
    mnuSpiel[3]->setEnabled(false);

    QMenu* optionen = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 13));
    mnuSound = shell::soundMenue(optionen, u_, mnusoundan[1], mnusoundan[2]);
    // The two entries fill slots 1 and 2, so the settings action ends up in slot 2.
    std::array<QAction*, 3> weitere{}; // the separator, then the settings
    shell::eintraege(optionen, {{}, {QStringLiteral("Einstellungen...")}}, weitere,
                     [this](int) { imgEinstellungen_Click(); });
    mnuEinstellungen = weitere[2];

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Information"));
    shell::eintraege(info,
                     {{QStringLiteral("&Spielanleitung"), Qt::Key_F1},
                      {QStringLiteral("&zu dieser Anwendung...")},
                      {},
                      {QStringLiteral("&Beste Spieler...")}},
                     mnuInfo, [this](int i) { mnuInfo_Click(i); });
}

// Slot 4 is the separator, so it and any other number do nothing.
void frmSpielfeld::mnuSpiel_Click(int index)
{
    if (index == 1) {
        imgNeuesSpiel_Click();
    } else if (index == 2) {
        SpielstandLadenKlick();
    } else if (index == 3) {
        SpielstandSpeichernKlick();
    } else if (index == 5) {
        imgEnde_Click();
    }
}

// Slot 3 is a separator and has no case.
void frmSpielfeld::mnuInfo_Click(int index)
{
    if (index == 1) {
        lblAnleitung_Click();
    } else if (index == 2) {
        lblInfo_Click();
    } else if (index == 4) {
        // Opened from the menu, the best list is shown with BesteEintragen cleared and at the
        // offset -100, -100.
        u_.BesteEintragen = false;
        u_.SpieleSound(shell::Klang::Blip);
        shell::BesteAnsehen(u_, -100, -100);
    }
}

} // namespace funkelgrund
