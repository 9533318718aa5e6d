// The main window's buttons and menus: first game, next round, early best-list entry,
// quitting, the new-game question, manual, information, sound and the start arrow.
#include "augenspitz/ui/frmSpielfeld.h"

#include "augenspitz/ui/Texte.h"
#include "augenspitz/ui/frmBilder.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace augenspitz {

void frmSpielfeld::imgNeu_Click()
{
    nachBefehl(spiel_.ErstesSpielStarten());
}

void frmSpielfeld::imgNaechsterLevel_Click()
{
    nachBefehl(spiel_.NaechsterLevel());
}

// An entry with the credit of the latest evaluation; the game goes on.
void frmSpielfeld::imgBeste_Click()
{
    nachBefehl(spiel_.BesteKlicken());
}

void frmSpielfeld::imgEnde_Click()
{
    nachBefehl(spiel_.BeendenKlicken());
}

// After the best-list dialogs, and after the user's own end: a new game is offered only
// when a credit is used up; any answer but yes ends the program.
void frmSpielfeld::ExternesEnde()
{
    if (!entladen_) {
        nachBefehl(spiel_.ExternesEnde());
    }
}

void frmSpielfeld::lblHilfe_Click()
{
    u_.HandbuchOeffnen(texte::Handbuch);
}

void frmSpielfeld::lblAllgemein_Click()
{
    infoZeigen();
}

void frmSpielfeld::infoZeigen()
{
    modal([this] {
        u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(-100, -100));
    });
}

void frmSpielfeld::mnuSpiel_Click(int index)
{
    if (index == 1) {
        imgNeu_Click();
    } else if (index == 3) {
        nachBefehl(spiel_.Schliessen());
    }
}

void frmSpielfeld::mnuInfo_Click(int index)
{
    if (index == 1) {
        lblHilfe_Click();
    } else if (index == 2) {
        lblAllgemein_Click();
    } else if (index == 4) {
        modal([this] { shell::BesteAnsehen(u_, -100, -100); });
    }
}

void frmSpielfeld::StartpfeilBlinken()
{
    Pfeilphase = (Pfeilphase + 1) % 2;
    imgStart->setPixmap(frmBilder::instance().imgPfeilLinks[static_cast<std::size_t>(Pfeilphase)]);
}

} // namespace augenspitz
