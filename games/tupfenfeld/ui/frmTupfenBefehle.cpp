// The main window's load, its buttons, keys and menus, quitting and ExternesEnde.
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Menues.h"
#include "tupfenfeld/ui/Texte.h"
#include "tupfenfeld/ui/frmBilder.h"
#include "tupfenfeld/ui/frmTupfen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace tupfenfeld {

void frmTupfen::Form_Load()
{
    // The repeat key and its menu entry stay withdrawn until a level end offers a repeat.
    cmdSchalt[1]->hide();
    mnuTupfen[2]->setEnabled(false);
    Timer1->start(StartpfeilTakt);
    // Arrow phase 2 is the empty picture, so the next-level arrow is blank at start.
    imgNext->setPixmap(frmBilder::instance().imgPfeil[2]);
    shell::titelMitVersion(this, texte::Titel, u_);
    u_.SpieleSound(shell::Klang::Tada);
    // The repeat arrow is hidden until a level end shows the choice.
    imgNochEinmal->hide();
}

void frmTupfen::Vorbereiten(const std::string& feldDatei)
{
    // The file name must be set before Vorbereiten, so the rules prepare from it. zeigen then
    // draws the resulting state.
    spiel_.setFeldDatei(feldDatei);
    spiel_.Vorbereiten();
    zeigen();
}

void frmTupfen::imgNaechsterLevel_Click()
{
    nachBefehl(spiel_.NaechsterLevelKlicken());
}

void frmTupfen::imgWiederholen_Click()
{
    nachBefehl(spiel_.WiederholenKlicken());
}

void frmTupfen::lblNeu_Click()
{
    nachBefehl(spiel_.NeuesSpielKlicken());
}

void frmTupfen::lblHilfe_Click()
{
    u_.SpieleSound(shell::Klang::Ding);
    u_.HandbuchOeffnen(texte::Handbuch);
}

void frmTupfen::lblInfo_Click()
{
    u_.SpieleSound(shell::Klang::Ding);
    u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(-200, -200));
}

// Index 0 starts or deals the next level, index 1 is the repeat key, and index 3 closes through
// closeEvent and its question. Index 2 does nothing here.
void frmTupfen::cmdSchalt_Click(int index)
{
    switch (index) {
    case 0:
        nachBefehl(spiel_.Starten());
        break;
    case 1:
        nachBefehl(spiel_.WiederholenTaste());
        break;
    case 3:
        close();
        break;
    default:
        break;
    }
}

// Enter reaches the default button; F1 comes through the menu's shortcut.
void frmTupfen::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // click() emits clicked, so Enter takes the same path as a mouse click on key 0, including
        // cmdSchalt_Click(0).
        cmdSchalt[0]->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The game's end after the best-list dialogs: a new game, or the program ends at once.
void frmTupfen::ExternesEnde()
{
    nachBefehl(spiel_.ExternesEnde());
}

// Every way out asks, but for the end after the best-list dialogs.
void frmTupfen::closeEvent(QCloseEvent* event)
{
    // When the shell has already ended, as after a "Nein" to the new-game question, the window
    // closes without asking. Otherwise the quit answer goes through nachBefehl, and the close is
    // ignored unless programmEnde_ is set by then.
    if (!programmEnde_ && !u_.beendet()) {
        nachBefehl(spiel_.BeendenKlicken());
        if (!programmEnde_) {
            event->ignore();
            return;
        }
    }
    Form_Unload();
    event->accept();
}

void frmTupfen::Form_Unload()
{
    // The blink timer stops before the shell is told to end, so no tick runs against a closing
    // window.
    Timer1->stop();
    u_.beenden();
}

void frmTupfen::menues()
{
    spielMenue();
    optionenMenue();
    infoMenue();
}

void frmTupfen::spielMenue()
{
    mnuTupfenMenu = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 13));
    // The entries fill mnuTupfen from index 1. The empty entry is the separator at index 3, which
    // is why mnuTupfen_Click handles only 1, 2 and 4.
    shell::eintraege(mnuTupfenMenu,
                     {{shell::menueTitel(QStringLiteral("&Neues Spiel"), 4), Qt::CTRL | Qt::Key_N},
                      {QStringLiteral("Spiel &wiederholen"), Qt::CTRL | Qt::Key_W},
                      {},
                      {QStringLiteral("b&eenden"), Qt::CTRL | Qt::Key_E}},
                     mnuTupfen, [this](int i) { mnuTupfen_Click(i); });
}

void frmTupfen::optionenMenue()
{
    mnuOptionen = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 12));
    mnuSound = shell::soundMenue(mnuOptionen, u_, mnuSoundan, mnuSoundaus);
}

void frmTupfen::infoMenue()
{
    mnuMenuInfo = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Information"), 15));
    shell::eintraege(mnuMenuInfo,
                     {{shell::menueTitel(QStringLiteral("Spielanleitung"), 6), Qt::Key_F1},
                      {QStringLiteral("allgemeines...")},
                      {},
                      {QStringLiteral("Beste Spieler...")}},
                     mnuInfo, [this](int i) { mnuInfo_Click(i); });
}

void frmTupfen::mnuTupfen_Click(int index)
{
    if (index == 1) {
        lblNeu_Click();
    } else if (index == 2) {
        // The repeat entry takes the same path as the hidden repeat key.
        cmdSchalt_Click(1);
    } else if (index == 4) {
        // The quit entry closes through closeEvent, as key 3 does.
        cmdSchalt_Click(3);
    }
}

void frmTupfen::mnuInfo_Click(int index)
{
    if (index == 1) {
        lblHilfe_Click();
    } else if (index == 2) {
        lblInfo_Click();
    } else if (index == 4) {
        // Opens the best list offset by -500 in each direction.
        shell::BesteAnsehen(u_, -500, -500);
    }
}

} // namespace tupfenfeld
