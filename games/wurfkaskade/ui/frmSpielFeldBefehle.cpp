// The main window's commands: new game, quit, manual, information, best list,
// sound switch and the blinking start arrow.
#include "wurfkaskade/ui/frmSpielFeld.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "wurfkaskade/ui/Texte.h"
#include "wurfkaskade/ui/frmBilder.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace wurfkaskade {

void frmSpielFeld::lblStart_Click()
{
    nachBefehl(spiel_.NeuesSpielKlicken());
}

void frmSpielFeld::cmdNeu_Click()
{
    nachBefehl(spiel_.NeuesSpiel());
}

void frmSpielFeld::lblEnde_Click()
{
    nachBefehl(spiel_.BeendenKlicken());
}

void frmSpielFeld::lblHilfe_Click()
{
    handbuchOeffnen();
}

// Only a manual that no program could open is reported.
void frmSpielFeld::handbuchOeffnen()
{
    if (u_.HandbuchOeffnen(texte::Handbuch) != shell::Umgebung::Handbuch::Fehlgeschlagen) {
        return;
    }
    u_.SpieleSound(shell::Klang::Fehler);
    modal([this] {
        u_.Meldung(texte::KeinBetrachterOben, texte::KeinBetrachterUnten,
                   shell::Platzierung::versatz(200, 200));
    });
}

void frmSpielFeld::lblInfo1_Click()
{
    mnuInfo_Click(2);
}

void frmSpielFeld::mnuSpiel_Click(int index)
{
    if (index == 1) {
        lblStart_Click();
    } else if (index == 3) {
        lblEnde_Click();
    }
}

void frmSpielFeld::mnuInfo_Click(int index)
{
    if (index == 1) {
        lblHilfe_Click();
    } else if (index == 2) {
        infoZeigen();
    } else if (index == 4) {
        u_.SpieleSound(shell::Klang::Ding);
        modal([this] { shell::BesteAnsehen(u_, -100, -100); });
    }
}

void frmSpielFeld::infoZeigen()
{
    u_.SpieleSound(shell::Klang::Ding);
    modal([this] {
        u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(-300, -300));
    });
}

void frmSpielFeld::timStarten_Timer()
{
    BlinkenderStart();
}

// Only the arrow changes on a tick.
void frmSpielFeld::BlinkenderStart()
{
    spiel_.BlinkenderStart();
    zeigeStartpfeil();
}

// cmdNeu stays shown all the time, so the window is ready for the next game as the
// rules' state shows it.
void frmSpielFeld::ExternesEnde()
{
    if (!entladen_) {
        nachBefehl(spiel_.ExternesEnde());
    }
}

} // namespace wurfkaskade
