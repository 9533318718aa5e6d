// How the main window shows the rules' state: pictures of the places, digits, the
// start and next-level offers and the blinking arrows.
#include "cards/ui/CardPictureStore.h"
#include "cards/ui/KartenPlatz.h"
#include "shell/ui/Twips.h"
#include "shell/ui/Ziffernanzeige.h"
#include "stapelwacht/ui/frmSpielfeld.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace stapelwacht {

namespace {

// Frame 0 or 1 of the blinking arrow; 2 hides it.
void pfeil(QLabel* ziel, int phase)
{
    const QPixmap& bild = cards::imgPfeil(phase);
    ziel->setPixmap(bild);
    if (!bild.isNull()) {
        ziel->resize(bild.size());
    }
}

} // namespace

void frmSpielfeld::zeigen()
{
    kartenZeigen();
    ziffernZeigen();
    zustandZeigen();
}

void frmSpielfeld::kartenZeigen()
{
    for (int i = 0; i < PlatzAnzahl; ++i) {
        QLabel* platz = imgKarte[static_cast<std::size_t>(i)];
        cards::bild(platz, spiel_.platzBild(i), cards::PlatzGroesse::VomBild);
        const TwipPunkt ort = spiel_.platzPosition(i, platzBreiteTwips_);
        platz->move(shell::tw(ort.links), shell::tw(ort.oben));
        const int karte = spiel_.platz(i).karte;
        lblKarte[static_cast<std::size_t>(i)]->setText(karte != 0 ? QString::number(karte)
                                                                  : QString());
    }
    cards::bild(imgTalon, spiel_.talonBild(), cards::PlatzGroesse::VomBild);
    cards::bild(imgFrei, spiel_.ablageBild(), cards::PlatzGroesse::VomBild);
    lblKarte[PlatzAnzahl]->setText(spiel_.offeneKarte() != 0 ? QString::number(spiel_.offeneKarte())
                                                             : QString());
}

// The counters show one digit below ten and nothing beyond two places.
void frmSpielfeld::ziffernZeigen()
{
    const Anzeigen& d = spiel_.anzeigen();
    constexpr shell::ZiffernRegel zaehler{1, shell::ZiffernRegel::Ueberlauf::Leer};
    const std::span<QLabel* const> stellen(imgDiggi);
    shell::zeigeZahl(stellen.subspan(0, 2), d.runde, zaehler);
    shell::zeigeZahl(stellen.subspan(2, 2), d.maxRunden, zaehler);
    shell::zeigeZahl(stellen.subspan(4, 2), d.talon, zaehler);
    shell::zeigeZahl(imgPunkte, d.punkte);
}

// Between rounds the next level is offered with its blinking arrow; before the first
// round of a game the start arrow blinks.
void frmSpielfeld::zustandZeigen()
{
    const Phase phase = spiel_.phase();
    const bool runde = phase == Phase::RundeLaeuft;
    const bool angeboten = phase == Phase::ZwischenRunden;
    cmdNeu->setVisible(!runde);
    shpNeu->setVisible(!runde);
    cmdNeu->setText(QString::fromUtf8(spiel_.cmdNeuText()));
    mnuSpiel[1]->setEnabled(!runde);
    mnuSpiel[1]->setText(QString::fromUtf8(spiel_.mnuSpielNeuText()));
    imgNaechsterLevel->setVisible(angeboten);
    lblInfo1->setText(QString::fromUtf8(spiel_.lblInfo1Text()));
    lblInfo2->setText(QString::fromUtf8(spiel_.lblInfo2Text()));
    if (!angeboten) {
        Timer2->stop();
        pfeil(imgNextLevel, 2);
    } else if (!Timer2->isActive()) {
        Timer2->start(cards::PfeilTakt);
    }
    lblStart->setVisible(phase == Phase::KeinSpiel);
    if (phase != Phase::KeinSpiel) {
        Timer1->stop();
        pfeil(imgStart, 2);
    } else if (!Timer1->isActive()) {
        Timer1->start(cards::PfeilTakt);
    }
    Label3->setVisible(spiel_.platz(0).zustand == PlatzZustand::Schatten);
}

// The row steps follow the width of place 0, which takes the size of its picture.
void frmSpielfeld::KartenPlaetzeAnordnen()
{
    platzBreiteTwips_ = imgKarte[0]->width() * 15;
    for (int i = 0; i < PlatzAnzahl; ++i) {
        const TwipPunkt ort = spiel_.platzPosition(i, platzBreiteTwips_);
        imgKarte[static_cast<std::size_t>(i)]->move(shell::tw(ort.links), shell::tw(ort.oben));
    }
}

// Before the first deal every place, the talon and the open pile show the shadow.
void frmSpielfeld::SchattenZeigen()
{
    kartenZeigen();
}

void frmSpielfeld::AnzeigenLoeschen()
{
    spiel_.AnzeigenLoeschen();
    ziffernZeigen();
}

void frmSpielfeld::StartpfeilBlinken()
{
    startpfeilPhase_ = (startpfeilPhase_ + 1) % 2;
    pfeil(imgStart, startpfeilPhase_);
}

void frmSpielfeld::ZeigeNextLevel()
{
    levelpfeilPhase_ = (levelpfeilPhase_ + 1) % 2;
    pfeil(imgNextLevel, levelpfeilPhase_);
}

} // namespace stapelwacht
