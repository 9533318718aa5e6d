// How the main window shows the rules' state: the places, markers, counters, status
// line, the talon's circles and the blinking start arrow.
#include "cards/ui/CardPictureStore.h"
#include "cards/ui/KartenPlatz.h"
#include "kartenberg/ui/frmSpiel.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"
#include "shell/ui/Ziffernanzeige.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kartenberg {

namespace {

QColor farbe(Farbe f)
{
    switch (f) {
    case Farbe::Rot:
        return Qt::red;
    case Farbe::Schwarz:
        return Qt::black;
    case Farbe::Blau:
        break;
    }
    return Qt::blue;
}

} // namespace

void frmSpiel::zeigen()
{
    kartenZeigen();
    markerZeigen();
    ziffernZeigen();
    meldungZeigen();
}

void frmSpiel::kartenZeigen()
{
    cards::bild(imgSpiel[0], cards::PictureId::shadow());
    for (int i = 1; i <= kDreieckPlaetze; ++i) {
        QLabel* platz = imgSpiel[static_cast<std::size_t>(i)];
        cards::bild(platz, spiel_.dreieckBild(i));
        platz->setVisible(spiel_.dreieck(i) != DreieckZustand::Leer);
    }
    cards::bild(imgOffen1, spiel_.offenBild(kOffen1));
    cards::bild(imgOffen2, spiel_.offenBild(kOffen2));
    cards::bild(imgAblage, spiel_.ablageBild());
    cards::bild(imgStapel, spiel_.talonBild());
    Shape1[0]->setVisible(spiel_.kreis() == Kreis::Gruen);
    Shape1[1]->setVisible(spiel_.kreis() == Kreis::Rot);
    cmdNeu->setVisible(spiel_.cmdNeuSichtbar());
    shpNeu->setVisible(spiel_.cmdNeuSichtbar());
}

void frmSpiel::markerZeigen()
{
    for (int i = 1; i <= kDreieckPlaetze; ++i) {
        imgMarkiert[static_cast<std::size_t>(i)]->setVisible(spiel_.markiert(i));
    }
    markoffen1->setVisible(spiel_.markiert(kOffen1));
    markoffen2->setVisible(spiel_.markiert(kOffen2));
}

// The value shows blank for none; the two counters always show at least one digit.
void frmSpiel::ziffernZeigen()
{
    constexpr shell::ZiffernRegel zaehler{1, shell::ZiffernRegel::Ueberlauf::Neunen};
    const std::span<QLabel* const> stellen(imgDiggi);
    const int wert = spiel_.wertAnzeige();
    shell::zeigeZahl(stellen.subspan(0, 2),
                     wert != 0 ? std::optional<long long>(wert) : std::nullopt);
    const auto talon = spiel_.talonAnzeige();
    const auto ablage = spiel_.ablageAnzeige();
    shell::zeigeZahl(stellen.subspan(2, 2), talon ? std::optional<long long>(*talon) : std::nullopt,
                     zaehler);
    shell::zeigeZahl(stellen.subspan(4, 2),
                     ablage ? std::optional<long long>(*ablage) : std::nullopt, zaehler);
}

void frmSpiel::meldungZeigen()
{
    const Statuszeile& m = spiel_.statuszeile();
    lblMelde->setText(QString::fromStdString(m.text));
    shell::faerben(lblMelde, QPalette::WindowText, farbe(m.farbe));
}

// Places and markers to their rows; place 0 and its marker stay off the table.
void frmSpiel::PlaetzeAnordnen()
{
    for (int i = 1; i <= kDreieckPlaetze; ++i) {
        const TwipPunkt platz = platzPosition(i);
        const TwipPunkt marke = markerPosition(i);
        imgSpiel[static_cast<std::size_t>(i)]->move(shell::tw(platz.x), shell::tw(platz.y));
        imgMarkiert[static_cast<std::size_t>(i)]->move(shell::tw(marke.x), shell::tw(marke.y));
    }
}

// Every card place is as large as the cards of the set in use, so that they show whole.
void frmSpiel::platzGroessen()
{
    const int satz = spiel_.Kartensatz();
    for (QWidget* platz : imgSpiel) {
        cards::platzAnpassen(platz, satz);
    }
    for (QWidget* platz : {static_cast<QWidget*>(imgStapel), static_cast<QWidget*>(imgOffen1),
                           static_cast<QWidget*>(imgOffen2), static_cast<QWidget*>(imgAblage)}) {
        cards::platzAnpassen(platz, satz);
    }
}

void frmSpiel::SpielfeldLeeren()
{
    spiel_.SpielfeldLeeren();
    zeigen();
}

void frmSpiel::Timer1_Timer()
{
    StartpfeilBlinken();
}

void frmSpiel::StartpfeilBlinken()
{
    startpfeilPhase_ = (startpfeilPhase_ + 1) % 2;
    imgStart->setPixmap(cards::imgPfeil(startpfeilPhase_));
}

} // namespace kartenberg
