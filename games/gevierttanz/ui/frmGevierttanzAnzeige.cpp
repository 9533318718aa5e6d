// How the main window shows the rules' state: the places, the counters and the
// blinking start arrow.
#include "cards/ui/CardPictureStore.h"
#include "cards/ui/KartenPlatz.h"
#include "gevierttanz/ui/frmGevierttanz.h"
#include "shell/ui/Ziffernanzeige.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace gevierttanz {

namespace {

std::optional<long long> zahl(std::optional<int> wert)
{
    return wert ? std::optional<long long>(*wert) : std::nullopt;
}

} // namespace

void frmGevierttanz::zeigen()
{
    for (int i = 0; i < kPlaetze; ++i) {
        cards::bild(imgKarte[static_cast<std::size_t>(i)], spiel_.platzBild(i));
    }
    for (int s = 0; s < kFundamente; ++s) {
        cards::bild(imgAblage[static_cast<std::size_t>(s)], spiel_.fundamentBild(s));
    }
    cards::bild(imgDazwischen, spiel_.ablageBild());
    cards::bild(imgTalon, spiel_.talonBild());
    ziffernZeigen();
    lblStart->setVisible(spiel_.lblStartSichtbar());
    Label2->setVisible(spiel_.label2Sichtbar());
    const QString start = QString::fromUtf8(spiel_.startBeschriftung());
    cmdStart->setText(start);
    mnuSpiel[1]->setText(start);
}

// Every card place is as large as the cards of the set in use, so that they show whole.
void frmGevierttanz::platzGroessen()
{
    const int satz = spiel_.Kartensatz();
    for (QWidget* platz : imgKarte) {
        cards::platzAnpassen(platz, satz);
    }
    for (QWidget* platz : imgAblage) {
        cards::platzAnpassen(platz, satz);
    }
    cards::platzAnpassen(imgTalon, satz);
    cards::platzAnpassen(imgDazwischen, satz);
}

// Each count shows at least its units digit; none before the first deal.
void frmGevierttanz::ziffernZeigen()
{
    constexpr shell::ZiffernRegel regel{1, shell::ZiffernRegel::Ueberlauf::Neunen};
    const std::span<QLabel* const> stellen(imgDiggi);
    shell::zeigeZahl(stellen.subspan(0, 2), zahl(spiel_.lblAblage()), regel);
    shell::zeigeZahl(stellen.subspan(2, 2), zahl(spiel_.lblTalon()), regel);
}

void frmGevierttanz::StartpfeilBlinken()
{
    startpfeilPhase_ = (startpfeilPhase_ + 1) % 2;
    imgStart->setPixmap(cards::imgPfeil(startpfeilPhase_));
}

} // namespace gevierttanz
