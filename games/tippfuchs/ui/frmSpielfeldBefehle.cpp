// The commands of the main window: load, keypad, guesses, new game, manual and quitting.
#include "shell/Bestenliste.h"
#include "shell/Einzelstart.h"
#include "shell/Umgebung.h"
#include "shell/ui/Flaechen.h"
#include "tippfuchs/ui/Texte.h"
#include "tippfuchs/ui/frmSpielfeld.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

namespace tippfuchs {

bool frmSpielfeld::Form_Load()
{
    bool abbruch = false;
    shell::PruefeNurEinStart(u_, abbruch);
    if (abbruch) {
        Form_Unload();
        return false;
    }
    setWindowTitle(QString::fromUtf8(texte::Titel) +
                   QString::fromStdString(u_.profil().version.text()));
    shell::faerben(Frame1, QPalette::Window, QColor(226, 230, 242));
    shell::faerben(Frame1, QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
    Frame1->setAutoFillBackground(true);
    zeigen();
    return true;
}

void frmSpielfeld::ErsteRunde()
{
    spiel_.NeueRundeVorbereiten();
    zeigen();
}

void frmSpielfeld::cmdZahl_Click(int index)
{
    nachBefehl(spiel_.ZahlKlicken(index));
}

void frmSpielfeld::cmdKorrektur_Click()
{
    nachBefehl(spiel_.EingabeLoeschen());
}

void frmSpielfeld::cmdGesucht_Click()
{
    nachBefehl(spiel_.GesuchtKlicken());
}

// Plays and shows what a command did; a refused one changed nothing. A hit ends in the best-list
// dialogs, whose end either starts the next game or ends the program; once the program has ended
// this window is not touched again.
void frmSpielfeld::nachBefehl(const Ergebnis& e)
{
    if (!e.angenommen) {
        return;
    }
    for (const shell::Klang klang : e.sounds) {
        u_.SpieleSound(klang);
    }
    zeigen();
    if (!e.spielEnde) {
        return;
    }
    shell::PruefeBestmarke(u_, spiel_.Punktestand(), shell::BestmarkenForm::Gefunden);
    if (u_.beendet()) {
        return;
    }
    spiel_.NeuKnopfZeigen();
    zeigen();
}

void frmSpielfeld::cmdNeu_Click()
{
    nachBefehl(spiel_.NeuesSpiel());
}

// After every hit: a new game, or the end of the program. The entry of this game is
// made by then, so no flag of it is left for the next one.
void frmSpielfeld::ExternesEnde()
{
    u_.BesteEintragen = false;
    u_.SpieleSound(shell::Klang::Frage);
    if (u_.Frage(texte::SpielEndeOben, texte::SpielEndeUnten) != 1) {
        Form_Unload();
        return;
    }
    nachBefehl(spiel_.NeuesSpielNachTreffer());
}

void frmSpielfeld::BeendenFragen()
{
    u_.SpieleSound(shell::Klang::Frage);
    if (u_.Frage(texte::BeendenOben, texte::BeendenUnten) == 1) {
        Form_Unload();
    }
}

void frmSpielfeld::lblHilfe_Click()
{
    u_.HandbuchOeffnen(texte::Handbuch);
}

void frmSpielfeld::lblInfo_Click()
{
    u_.SpieleSound(shell::Klang::Blip);
    u_.Meldung(texte::InfoOben, texte::InfoUnten);
}

void frmSpielfeld::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        lblHilfe_Click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The close box unloads the window without a question.
void frmSpielfeld::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

// The program ends with this window; nothing is saved.
void frmSpielfeld::Form_Unload()
{
    hide();
    u_.beenden();
}

} // namespace tippfuchs
