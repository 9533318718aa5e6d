// The commands of the main window: load, keypad, guesses, new game, manual and quitting.
#include "shell/Bestenliste.h"
#include "shell/Einzelstart.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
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
    shell::titelMitVersion(this, texte::Titel, u_);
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

// Plays and shows what a command did; a refused one changed nothing. A hit ends in the
// best-list dialogs, whose end asks for a new game; the answer is the next command.
void frmSpielfeld::nachBefehl(const Ergebnis& e)
{
    if (!e.angenommen) {
        return;
    }
    u_.SpieleSounds(e.sounds);
    zeigen();
    const bool ja = melden(e);
    if (e.spielEnde) {
        shell::PruefeBestmarke(u_, spiel_.Punktestand(), shell::BestmarkenForm::Gefunden);
    }
    if (e.programmEnde) {
        Form_Unload();
    } else if (e.meldung == Meldung::BeendenFrage && ja) {
        nachBefehl(spiel_.BeendenBestaetigt());
    } else if (e.meldung == Meldung::NeuesSpielFrage) {
        nachBefehl(ja ? spiel_.NeuesSpielBestaetigt() : spiel_.NeuesSpielAbgelehnt());
    }
}

// Asks the question of a command; true when it was answered Ja.
bool frmSpielfeld::melden(const Ergebnis& e)
{
    if (e.meldung == Meldung::NeuesSpielFrage) {
        return u_.Frage(texte::SpielEndeOben, texte::SpielEndeUnten) == 1;
    }
    if (e.meldung == Meldung::BeendenFrage) {
        return u_.Frage(texte::BeendenOben, texte::BeendenUnten) == 1;
    }
    return false;
}

void frmSpielfeld::cmdNeu_Click()
{
    nachBefehl(spiel_.NeuesSpiel());
}

// After every hit. The entry of this game is made by then, so no flag of it is left for
// the next one.
void frmSpielfeld::ExternesEnde()
{
    u_.BesteEintragen = false;
    nachBefehl(spiel_.ExternesEnde());
}

void frmSpielfeld::cmdEnde_Click()
{
    nachBefehl(spiel_.BeendenKlicken());
}

void frmSpielfeld::lblEnde_Click()
{
    nachBefehl(spiel_.BeendenKlicken());
}

void frmSpielfeld::mnuSpiel_Click(int index)
{
    if (index == 1) {
        nachBefehl(spiel_.BeendenKlicken());
    }
}

void frmSpielfeld::lblHilfe_Click()
{
    u_.HandbuchOeffnen(texte::Handbuch);
}

void frmSpielfeld::lblInfo_Click()
{
    infoZeigen();
}

void frmSpielfeld::infoZeigen()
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

// The close box unloads the window without a question, through its command.
void frmSpielfeld::closeEvent(QCloseEvent* event)
{
    if (!u_.beendet()) {
        nachBefehl(spiel_.Schliessen());
    }
    event->accept();
}

// The program ends with this window; nothing is saved.
void frmSpielfeld::Form_Unload()
{
    hide();
    u_.beenden();
}

} // namespace tippfuchs
