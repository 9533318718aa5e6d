// The menus of the main window and their commands.
#include "cards/ui/PatienceMenues.h"
#include "cards/ui/frmStatistik.h"
#include "kartenberg/ui/Texte.h"
#include "kartenberg/ui/frmSpiel.h"
#include "shell/Umgebung.h"
#include "shell/ui/Twips.h"

namespace kartenberg {

void frmSpiel::menues()
{
    cards::patienceMenues(*this, u_, texte::Menues,
                          {mnuSpiel, mnuSound, mnuPlay, mnuBilderwahl, mnuInfo},
                          {[this] { NeuesSpiel(); }, [this] { cmdEnde_Click(); },
                           [this] { mnuBilderwahl_Click(); }, [this](int i) { mnuInfo_Click(i); }});
}

void frmSpiel::mnuInfo_Click(int index)
{
    switch (index) {
    case 1:
        u_.HandbuchOeffnen(texte::Handbuch);
        break;
    case 2:
        u_.SpieleSound(shell::Klang::Blip);
        u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(500, 500));
        break;
    case 4: {
        u_.SpieleSound(shell::Klang::Blip);
        auto* statistik = new cards::frmStatistik(
            u_, spiel_.Statistik(), [this] { StatistikZuruecksetzen(); }, this);
        statistik->move(frameGeometry().topLeft() - QPoint(shell::tw(100), shell::tw(100)));
        statistik->show();
        break;
    }
    default:
        break;
    }
}

// The chooser is application-modal and calls KartenbilderSetzen when the player takes
// another set; it can be opened at any time, during a round too.
void frmSpiel::mnuBilderwahl_Click()
{
    const cards::KartenWahlHinweise hinweise{
        QStringLiteral("Kartenbilder auswählen"), QStringLiteral("Gewählte Kartenbilder"),
        QStringLiteral("Auswahl übernehmen"), QStringLiteral("Fenster schließen")};
    auto* wahl = new cards::frmKartenWahl(u_, *this, this, hinweise);
    wahl->show();
}

} // namespace kartenberg
