// The menus of the main window and their commands.
#include "cards/ui/PatienceMenues.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "stapelwacht/ui/Texte.h"
#include "stapelwacht/ui/frmSpielfeld.h"

namespace stapelwacht {

void frmSpielfeld::menues()
{
    mnuStrich = cards::patienceMenues(
        *this, u_, texte::Menues, {mnuSpiel, mnuSound, mnuRadau, mnuKartenbilder, mnuInfo},
        {[this] { mnuSpiel_Click(1); }, [this] { mnuSpiel_Click(3); },
         [this] { mnuKartenbilder_Click(); }, [this](int i) { mnuInfo_Click(i); }});
    mnuStrich->setEnabled(false);
    mnuKartenbilder->setEnabled(false);
}

void frmSpielfeld::mnuSpiel_Click(int index)
{
    if (index == 1) {
        cmdNeu_Click();
    } else if (index == 3) {
        cmdEnde_Click();
    }
}

void frmSpielfeld::mnuInfo_Click(int index)
{
    switch (index) {
    case 1:
        u_.HandbuchOeffnen(texte::Handbuch);
        break;
    case 2:
        u_.SpieleSound(shell::Klang::Blip);
        u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(500, 500));
        break;
    case 4:
        u_.SpieleSound(shell::Klang::Blip);
        shell::BesteAnsehen(u_, -100, -100);
        break;
    default:
        break;
    }
}

// The chooser is application-modal; nothing follows its opening here, and it calls
// KartenbilderSetzen when the player takes another set.
void frmSpielfeld::mnuKartenbilder_Click()
{
    const Ergebnis out = spiel_.KartenbilderKlicken();
    if (out.kartenbilderWaehlen) {
        auto* wahl = new cards::frmKartenWahl(u_, *this, this);
        wahl->show();
        return;
    }
    spielen(out.sounds);
    u_.Meldung(texte::KartenbilderGesperrtOben, texte::KartenbilderGesperrtUnten,
               shell::Platzierung::versatz(-1000, -1000));
}

} // namespace stapelwacht
