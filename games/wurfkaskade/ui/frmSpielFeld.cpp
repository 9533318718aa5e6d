// The main window's life, the throws, holding, taking points and the displays.
#include "wurfkaskade/ui/frmSpielFeld.h"

#include "shell/Bestenliste.h"
#include "shell/Einzelstart.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Ziffernanzeige.h"
#include "wurfkaskade/rules/Displays.h"
#include "wurfkaskade/ui/frmBilder.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace wurfkaskade {

namespace {

void pfeil(QLabel* image, bool shown)
{
    const frmBilder& bilder = frmBilder::instance();
    image->setPixmap(shown ? bilder.imgPfeilRechts[1] : bilder.imgPfeilRechts[2]);
}

} // namespace

frmSpielFeld::frmSpielFeld(shell::Umgebung& u, platform::RandomSource& random)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      u_(u), spiel_(random)
{
    setWindowIcon(QIcon(shell::bild(QStringLiteral(":/wurfkaskade/icon.png"))));
    aufbauen();
    setFixedSize(sizeHint());
}

frmSpielFeld::~frmSpielFeld()
{
    if (u_.hauptfenster() == this) {
        u_.setHauptfenster(nullptr);
    }
}

bool frmSpielFeld::Form_Load()
{
    bool abbruch = false;
    shell::PruefeNurEinStart(u_, abbruch, shell::EinzelstartMeldung::Systemfenster);
    if (abbruch) {
        Form_Unload();
        return false;
    }
    setWindowTitle(QStringLiteral("Wurfkaskade   Vers.:") +
                   QString::fromStdString(u_.profil().version.text()));
    timStarten->start(StartBlinkInterval);
    zeigeSpiel();
    return true;
}

void frmSpielFeld::Form_Unload()
{
    if (entladen_) {
        return;
    }
    entladen_ = true;
    startpfeilAnhalten();
    timDrehen->stop();
    timStopp->stop();
    pfeil(imgAuswahl, false);
    u_.beenden();
    hide();
}

void frmSpielFeld::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmSpielFeld::modal(const std::function<void()>& fenster)
{
    const bool drehte = timStopp->isActive();
    const int rest = drehte ? timStopp->remainingTime() : 0;
    timDrehen->stop();
    timStopp->stop();
    fenster();
    if (drehte && spiel_.spinning() && !u_.beendet()) {
        timDrehen->start(SpinFrameInterval);
        timStopp->start(std::max(rest, 0));
    }
}

void frmSpielFeld::spiele(const Outcome& outcome)
{
    for (shell::Klang klang : outcome.sounds) {
        u_.SpieleSound(klang);
    }
}

void frmSpielFeld::startpfeilAnhalten()
{
    timStarten->stop();
    imgStart->setPixmap(frmBilder::instance().imgPfeilLinks[2]);
}

void frmSpielFeld::cmdWurf_Click()
{
    const Outcome outcome = spiel_.startThrow();
    if (!outcome.accepted) {
        return;
    }
    wurfelnPfeil_ = false;
    if (outcome.spinStarted) {
        timDrehen->start(SpinFrameInterval);
        timStopp->start(SpinDuration);
        startpfeilAnhalten();
    }
    zeigeSpiel();
}

void frmSpielFeld::timDrehen_Timer()
{
    if (spiel_.WuerfelDrehen().accepted) {
        zeigeWuerfel();
    }
}

void frmSpielFeld::timStopp_Timer()
{
    timDrehen->stop();
    timStopp->stop();
    const Outcome outcome = spiel_.stopSpin();
    if (outcome.accepted) {
        wurfelnPfeil_ = spiel_.canThrow();
    }
    spiele(outcome);
    zeigeSpiel();
}

void frmSpielFeld::imgWurf_Click(int index)
{
    const Outcome outcome = spiel_.hold(index);
    if (outcome.accepted && !spiel_.canThrow()) {
        wurfelnPfeil_ = false; // no free die left
    }
    spiele(outcome);
    zeigeSpiel();
}

void frmSpielFeld::imgHalten_Click(int index)
{
    const Outcome outcome = spiel_.release(index);
    if (outcome.accepted) {
        wurfelnPfeil_ = true;
    }
    spiele(outcome);
    zeigeSpiel();
}

void frmSpielFeld::cmdGenug_Click()
{
    const Outcome outcome = spiel_.takePoints();
    if (!outcome.accepted) {
        return;
    }
    wurfelnPfeil_ = !outcome.gameEnded;
    spiele(outcome);
    zeigeSpiel();
    if (outcome.gameEnded) {
        startpfeilAnhalten();
        shell::PruefeBestmarke(u_, spiel_.Punktestand());
    }
}

void frmSpielFeld::zeigeSpiel()
{
    zeigeWuerfel();
    zeigePfeile();
    cmdWurf->setVisible(spiel_.canThrow());
    cmdGenug->setVisible(spiel_.canTake());
    lblInfo->setText(QString::fromStdString(spiel_.lblInfo()));
    lblAuswahl->setText(QString::fromStdString(spiel_.lblAuswahl()));
    lblWurf->setText(QString::fromStdString(spiel_.lblWurf()));
    ZeigeZwischenstand();
    ErgibtDigitalAnzeigen();
}

void frmSpielFeld::zeigeWuerfel()
{
    const frmBilder& bilder = frmBilder::instance();
    const QString tip = QString::fromUtf8(spiel_.heldDieToolTip());
    for (int i = 0; i < DiceCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const bool held = spiel_.held(i);
        imgWurf[index]->setVisible(spiel_.diceShown() && !held);
        imgHalten[index]->setVisible(spiel_.diceShown() && held);
        const QPixmap& face = bilder.imgWurf[static_cast<std::size_t>(spiel_.face(i))];
        if (held) {
            imgHalten[index]->setPixmap(face);
            imgHalten[index]->setToolTip(tip);
        } else {
            const bool spinning = spiel_.dieSpinning(i);
            imgWurf[index]->setPixmap(
                spinning ? bilder.imgDreh[static_cast<std::size_t>(spiel_.Drehbild())] : face);
        }
    }
}

void frmSpielFeld::zeigePfeile()
{
    pfeil(imgWurfeln, wurfelnPfeil_ && spiel_.throwArrowShown());
    pfeil(imgUebernehmen, spiel_.takeArrowShown());
    pfeil(imgAuswahl, spiel_.diceArrowShown());
}

void frmSpielFeld::ZeigeZwischenstand()
{
    shell::zeigeZiffern(imgDiggi, pointsDigits(spiel_));
}

void frmSpielFeld::ErgibtDigitalAnzeigen()
{
    shell::zeigeZiffern(imgErgibt, totalDigits(spiel_));
    shell::zeigeZiffern(imgVersuche, attemptDigits(spiel_));
}

} // namespace wurfkaskade
