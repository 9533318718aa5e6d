// The main window's timers and commands: each tick, key and click goes to the rules, and
// nachBefehl draws, plays and shows what they return and switches the timers they name.
#include "knusperjagd/ui/Bildflaeche.h"
#include "knusperjagd/ui/Toene.h"
#include "knusperjagd/ui/Zeichner.h"
#include "knusperjagd/ui/frmFressling.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace knusperjagd {

namespace {

// A label shows its text anew only when it changed.
void zeigeText(QLabel* label, const std::string& text, std::string& gezeigt)
{
    if (gezeigt != text) {
        gezeigt = text;
        label->setText(QString::fromStdString(text).remove(QLatin1Char('\r')));
    }
}

} // namespace

void frmFressling::tmrKeyBoard_Timer()
{
    nachBefehl(spiel_.tick(tastenLesen()));
}

void frmFressling::tmrReady_Timer()
{
    if (tmrReady->interval() != kBereitTakt) {
        tmrReady->setInterval(kBereitTakt); // after the rest of a step held by a modal window
    }
    nachBefehl(spiel_.BereitTakt());
}

void frmFressling::cmdEnde_Click()
{
    nachBefehl(spiel_.verlassen());
}

// The close box ends as the end button does, asking nothing.
void frmFressling::closeEvent(QCloseEvent* event)
{
    if (!beendet_) {
        nachBefehl(spiel_.verlassen());
    }
    event->accept();
}

void frmFressling::nachBefehl(const Ergebnis& e)
{
    if (e.programmEnde) {
        SpielBeenden();
        return;
    }
    if (e.spielBeginnt) {
        spielBeginnt();
    }
    zeichner_->ausfuehren(e.zeichnen, spiel_.feld());
    pctScreen->zeigen(zeichner_->feldGeaendert());
    if (zeichner_->statusGeaendert()) {
        pctStats->update();
    }
    for (const Ton t : e.sounds) {
        u_.SpieleSoundDatei(tonDatei(t)); // named files of the sub-folder "Spiele"
    }
    punkteZeigen();
    texteZeigen();
    takteSchalten(e);
    if (e.spielEnde) {
        spielEnde();
    }
}

void frmFressling::takteSchalten(const Ergebnis& e)
{
    if (e.bereitStarten) {
        tmrKeyBoard->stop();
        tmrReady->start(kBereitTakt);
    }
    if (e.bereitStoppen) {
        tmrReady->stop();
    }
    if (e.schleifeStarten) {
        tmrReady->stop();
        gedrueckt_.fill(false);
        tmrKeyBoard->start();
    }
}

// The labels change only when their numbers do.
void frmFressling::punkteZeigen()
{
    if (gezeigtPunkte_ != spiel_.punktzahl()) {
        gezeigtPunkte_ = spiel_.punktzahl();
        lblScore->setText(QString::number(gezeigtPunkte_));
    }
    if (gezeigtRekord_ != spiel_.rekord()) {
        gezeigtRekord_ = spiel_.rekord();
        lblHiscore->setText(QString::number(gezeigtRekord_));
    }
}

// The ready labels stand on the field only while the ready phase blinks: transparent
// labels would be repainted with every sprite under them.
void frmFressling::texteZeigen()
{
    zeigeText(lblZeigeInfo, spiel_.info(), gezeigtInfo_);
    zeigeText(lblReady, spiel_.bereitText(), gezeigtBereit_);
    zeigeText(lblPlayer, spiel_.spielerText(), gezeigtSpieler_);
    const bool phase = spiel_.bereitPhase();
    if (lblReady->isHidden() == phase) {
        lblReady->setVisible(phase);
        lblPlayer->setVisible(phase);
    }
}

void frmFressling::spielEnde()
{
    cmdNeuesSpiel->show();
    mnuSpiel[1]->setEnabled(true);
    tmrKeyBoard->stop();
    modal([this] { shell::PruefeBestmarke(u_, spiel_.punktzahl()); });
    if (!u_.beendet()) {
        nachBefehl(spiel_.bestmarkeGeprueft());
    }
}

// While a modal window is open the game cannot be steered: the loop and the ready
// phase stand still, and the timer the rules name goes on when the last one closes.
void frmFressling::modal(const std::function<void()>& fenster)
{
    if (modalOffen_++ == 0) {
        bereitRest_ = tmrReady->isActive() ? std::clamp(tmrReady->remainingTime(), 0, kBereitTakt)
                                           : kBereitTakt;
        tmrKeyBoard->stop();
        tmrReady->stop();
    }
    fenster();
    if (--modalOffen_ > 0 || beendet_ || u_.beendet()) {
        return;
    }
    if (spiel_.schleifeLaeuft()) {
        gedrueckt_.fill(false);
        tmrKeyBoard->start();
    }
    if (spiel_.bereitLaeuft()) {
        tmrReady->start(bereitRest_);
    }
}

void frmFressling::SpielBeenden()
{
    if (beendet_) {
        return;
    }
    beendet_ = true;
    tmrKeyBoard->stop();
    tmrReady->stop();
    u_.beenden();
    close();
}

} // namespace knusperjagd
