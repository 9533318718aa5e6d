// The main window's life, the throws, holding, taking points and the displays.
#include "wurfkaskade/ui/frmSpielFeld.h"

#include "shell/Bestenliste.h"
#include "shell/Einzelstart.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Ziffernanzeige.h"
#include "wurfkaskade/rules/Anzeigen.h"
#include "wurfkaskade/ui/Texte.h"
#include "wurfkaskade/ui/frmBilder.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace wurfkaskade {

namespace {

// Shows or hides an arrow by swapping picture 1 for the empty picture 2, so the label keeps its
// place and size.
void pfeil(QLabel* feld, bool gezeigt)
{
    const frmBilder& bilder = frmBilder::instance();
    feld->setPixmap(gezeigt ? bilder.imgPfeilRechts[1] : bilder.imgPfeilRechts[2]);
}

} // namespace

frmSpielFeld::frmSpielFeld(shell::Umgebung& u, platform::RandomSource& zufall)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(zufall)
{
    setWindowIcon(QIcon(shell::bild("wurfkaskade", QStringLiteral("icon.png"))));
    aufbauen();
    setFixedSize(sizeHint());
}

frmSpielFeld::~frmSpielFeld() = default;

bool frmSpielFeld::Form_Load()
{
    bool abbruch = false;
    // abbruch comes back true when this start is to be refused; the window then unloads itself and
    // the load reports false.
    shell::PruefeNurEinStart(u_, abbruch, shell::EinzelstartMeldung::Systemfenster);
    if (abbruch) {
        Form_Unload();
        return false;
    }
    shell::titelMitVersion(this, texte::Titel, u_);
    zeigeSpiel();
    return true;
}

void frmSpielFeld::Form_Unload()
{
    // Unloading runs at most once, since several paths lead here.
    if (entladen_) {
        return;
    }
    entladen_ = true;
    // All three timers stop first so no tick reaches the rules after the shell has been told to
    // end.
    timStarten->stop();
    timDrehen->stop();
    timStopp->stop();
    pfeil(imgAuswahl, false);
    u_.beenden();
    hide();
}

// The close box asks nothing; it ends the program through its command.
void frmSpielFeld::closeEvent(QCloseEvent* event)
{
    if (!entladen_) {
        nachBefehl(spiel_.Schliessen());
    }
    event->accept();
}

void frmSpielFeld::modal(const std::function<void()>& fenster)
{
    // A running stop timer marks a spin in progress; its remaining time is kept, so 400 ms left
    // when the dialog opens means the dice land 400 ms after it closes.
    const bool drehte = timStopp->isActive();
    const int rest = drehte ? timStopp->remainingTime() : 0;
    timDrehen->stop();
    timStopp->stop();
    fenster();
    // The spin resumes only if the rules still spin and the dialog did not end the program; a
    // negative remaining time starts the stop at zero.
    if (drehte && spiel_.dreht() && !u_.beendet()) {
        timDrehen->start(DrehTakt);
        timStopp->start(std::max(rest, 0));
    }
}

// Plays and shows what a command did, then asks its question and hands the answer on.
void frmSpielFeld::nachBefehl(const Ergebnis& ergebnis)
{
    // A command the rules refused changes nothing, not even the display.
    if (!ergebnis.angenommen) {
        return;
    }
    if (ergebnis.drehenStarten) {
        timDrehen->start(DrehTakt);
        timStopp->start(DrehDauer);
    }
    if (ergebnis.drehenStoppen) {
        timDrehen->stop();
        timStopp->stop();
    }
    u_.SpieleSounds(ergebnis.sounds);
    zeigeSpiel();
    const bool ja = melden(ergebnis);
    // A yes runs the confirmed command through this same routine, so its sounds, display and end
    // flags are handled like any other.
    if (ergebnis.meldung == Meldung::NeuesSpielFrage && ja) {
        nachBefehl(spiel_.NeuesSpielBestaetigt());
    }
    if (ergebnis.meldung == Meldung::BeendenFrage && ja) {
        nachBefehl(spiel_.BeendenBestaetigt());
    }
    if (ergebnis.programmEnde) {
        Form_Unload();
    }
    // The best list is checked last, with the score the rules hold after every step above.
    if (ergebnis.spielEnde) {
        shell::PruefeBestmarke(u_, spiel_.Punktestand());
    }
}

// The question a command calls for, placed by the main window; true for yes.
bool frmSpielFeld::melden(const Ergebnis& ergebnis)
{
    // Without a question there is no dialog, and false keeps the follow-up commands from running.
    if (ergebnis.meldung == Meldung::Keine) {
        return false;
    }
    const bool neu = ergebnis.meldung == Meldung::NeuesSpielFrage;
    int antwort = 0;
    modal([&] {
        antwort = u_.Frage(neu ? texte::NeuesSpielOben : texte::BeendenOben,
                           neu ? texte::NeuesSpielUnten : texte::BeendenUnten,
                           shell::Platzierung::versatz(300, 300));
    });
    // Only an answer of 1 counts as yes.
    return antwort == 1;
}

void frmSpielFeld::cmdWurf_Click()
{
    nachBefehl(spiel_.Wuerfeln());
}

// Only the dice change on a tick.
void frmSpielFeld::timDrehen_Timer()
{
    spiel_.WuerfelDrehen();
    zeigeWuerfel();
}

void frmSpielFeld::timStopp_Timer()
{
    // Both timers stop before the throw lands, so no later spin frame overwrites the landed faces.
    timDrehen->stop();
    timStopp->stop();
    nachBefehl(spiel_.WurfStoppen());
}

void frmSpielFeld::imgWurf_Click(int index)
{
    nachBefehl(spiel_.Halten(index));
}

void frmSpielFeld::imgHalten_Click(int index)
{
    nachBefehl(spiel_.Freigeben(index));
}

void frmSpielFeld::cmdGenug_Click()
{
    nachBefehl(spiel_.Uebernehmen());
}

// Redraws every control from the rules' state; called at load and after each accepted command.
void frmSpielFeld::zeigeSpiel()
{
    zeigeWuerfel();
    zeigePfeile();
    cmdWurf->setVisible(spiel_.wurfKnopfGezeigt());
    cmdGenug->setVisible(spiel_.uebernehmenMoeglich());
    lblInfo->setText(QString::fromStdString(spiel_.lblInfo()));
    lblAuswahl->setText(QString::fromStdString(spiel_.lblAuswahl()));
    lblWurf->setText(QString::fromStdString(spiel_.lblWurf()));
    ZeigeZwischenstand();
    ErgibtDigitalAnzeigen();
    lblStart->setVisible(spiel_.startKnopfGezeigt());
    mnuSpiel[1]->setEnabled(spiel_.neueSpielrundeAn());
    zeigeStartpfeil();
}

// The start arrow blinks while the rules say so, never after the window has closed.
void frmSpielFeld::zeigeStartpfeil()
{
    const int bild = spiel_.startpfeilBild();
    imgStart->setPixmap(
        frmBilder::instance().imgPfeilLinks[static_cast<std::size_t>(bild < 0 ? 2 : bild)]);
    if (!spiel_.startpfeilBlinkt() || entladen_) {
        timStarten->stop();
    } else if (!timStarten->isActive()) {
        timStarten->start(StartpfeilTakt);
    }
}

void frmSpielFeld::zeigeWuerfel()
{
    const frmBilder& bilder = frmBilder::instance();
    const QString tip = QString::fromUtf8(spiel_.haltenTip());
    for (int i = 0; i < WuerfelAnzahl; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const bool gehalten = spiel_.gehalten(i);
        // A shown die appears in exactly one column: free when not held, in the hold column when
        // held; both hide while the rules show no dice.
        imgWurf[index]->setVisible(spiel_.wuerfelGezeigt() && !gehalten);
        imgHalten[index]->setVisible(spiel_.wuerfelGezeigt() && gehalten);
        // augenBild picks an entry of imgWurf: 0 the blank die, 1 to 6 the faces.
        const QPixmap& auge = bilder.imgWurf[static_cast<std::size_t>(spiel_.augenBild(i))];
        if (gehalten) {
            imgHalten[index]->setPixmap(auge);
            imgHalten[index]->setToolTip(tip);
        } else {
            // Only free dice can show a spin frame; a held die always shows its face.
            const bool dreht = spiel_.wuerfelDreht(i);
            imgWurf[index]->setPixmap(
                dreht ? bilder.imgDreh[static_cast<std::size_t>(spiel_.Drehbild())] : auge);
        }
    }
}

void frmSpielFeld::zeigePfeile()
{
    pfeil(imgWurfeln, spiel_.wuerfelnPfeil());
    pfeil(imgUebernehmen, spiel_.uebernehmenPfeil());
    pfeil(imgAuswahl, spiel_.auswahlPfeil());
}

void frmSpielFeld::ZeigeZwischenstand()
{
    shell::zeigeZiffern(imgDiggi, zwischenstandZiffern(spiel_));
}

void frmSpielFeld::ErgibtDigitalAnzeigen()
{
    shell::zeigeZiffern(imgErgibt, punktestandZiffern(spiel_));
    shell::zeigeZiffern(imgVersuche, versuchZiffern(spiel_));
}

} // namespace wurfkaskade
