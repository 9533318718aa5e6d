// The menus of the main window and their commands.
#include "cards/ui/PatienceMenues.h"
#include "cards/ui/frmStatistik.h"
#include "gevierttanz/ui/Texte.h"
#include "gevierttanz/ui/frmGevierttanz.h"
#include "shell/Umgebung.h"
#include "shell/ui/Twips.h"

namespace gevierttanz {

void frmGevierttanz::menues()
{
    cards::patienceMenues(*this, u_, texte::Menues,
                          {mnuSpiel, mnuSound, mnuRadau, mnuAuswahl, mnuInfo},
                          {[this] { cmdStart_Click(); }, [this] { lblEnde_Click(); },
                           [this] { mnuAuswahl_Click(); }, [this](int i) { mnuInfo_Click(i); }});
}

void frmGevierttanz::mnuInfo_Click(int index)
{
    switch (index) {
    case 1:
        u_.HandbuchOeffnen(texte::Handbuch);
        break;
    case 2:
        u_.SpieleSound(shell::Klang::Blip);
        anhalten();
        u_.Meldung(texte::InfoOben, texte::InfoUnten, shell::Platzierung::versatz(1000, 1000));
        weiter();
        break;
    case 4: {
        u_.SpieleSound(shell::Klang::Blip);
        auto* statistik = new cards::frmStatistik(
            u_, spiel_.Statistik(), [this] { StatistikZuruecksetzen(); }, this,
            cards::StatistikVariante::Gevierttanz);
        statistik->move(frameGeometry().topLeft() - QPoint(shell::tw(100), shell::tw(100)));
        modalZeigen(statistik);
        break;
    }
    default:
        break;
    }
}

// The chooser calls KartenbilderSetzen when the player takes another set; it can be
// opened at any time, during a game too.
void frmGevierttanz::mnuAuswahl_Click()
{
    const cards::KartenWahlHinweise hinweise{
        QStringLiteral("Kartenbilder wählen"), QStringLiteral("Gewählte Kartenbilder"),
        QStringLiteral("Auswahl der Kartenbilder übernehmen"),
        QStringLiteral("Fenster schließen ohne die Auswahl zu übernehmen")};
    modalZeigen(new cards::frmKartenWahl(u_, *this, this, hinweise));
}

} // namespace gevierttanz
