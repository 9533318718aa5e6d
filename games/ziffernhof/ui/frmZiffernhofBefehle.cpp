// The commands of the main window: load, activation, board, check, solution, new game,
// count choice and quitting.
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"
#include "ziffernhof/ui/Texte.h"
#include "ziffernhof/ui/frmZiffernhof.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace ziffernhof {

void frmZiffernhof::Form_Load()
{
    const QPoint oben = imgZahl[0]->pos();
    for (std::size_t i = 0; i < imgZahl.size(); ++i) {
        const QPoint platz(oben.x(), oben.y() + static_cast<int>(i) * shell::tw(630));
        imgZahl[i]->move(platz);
        imgZahlWahl[i]->move(platz);
    }
    zeigen();
}

void frmZiffernhof::SpielfeldLeeren()
{
    spiel_.SpielfeldLeeren();
    zeigen();
}

// At the first showing and whenever the window becomes active again, for instance when
// a message window closes: the caption, and the selection and two menu entries end.
void frmZiffernhof::Form_Activate()
{
    shell::titelMitVersion(this, texte::Titel, u_);
    spiel_.Aktiviert();
    zeigen();
}

bool frmZiffernhof::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !u_.beendet()) {
        Form_Activate();
    }
    return QMainWindow::event(event);
}

// Shows the rules' state, plays the sounds and shows the message or asks the question;
// the command that follows it comes after.
void frmZiffernhof::nachBefehl(const Ergebnis& e)
{
    zeigen();
    u_.SpieleSounds(e.sounds);
    programmEnde_ = e.programmEnde;
    if (e.meldung == Meldung::Keine) {
        return;
    }
    const bool ja = melden(e);
    if (e.meldung == Meldung::Geloest) {
        spiel_.GratulationGeschlossen();
        zeigen();
    } else if (ja) {
        antworten(e.meldung);
    }
}

// Shows the message or asks the question; true when the question was answered Ja.
bool frmZiffernhof::melden(const Ergebnis& e)
{
    const texte::Worte w = texte::worte(e.meldung, spiel_);
    const shell::Platzierung platz = w.versatz
                                         ? shell::Platzierung::versatz(-*w.versatz, -*w.versatz)
                                         : shell::Platzierung::zentriert();
    const bool frage = e.meldung == Meldung::NeuesSpielFrage || e.meldung == Meldung::AnzahlFrage ||
                       e.meldung == Meldung::BeendenFrage;
    if (!frage) {
        u_.Meldung(w.oben, w.unten, platz);
        return false;
    }
    return u_.Frage(w.oben, w.unten, platz) == 1;
}

void frmZiffernhof::antworten(Meldung frage)
{
    if (frage == Meldung::NeuesSpielFrage) {
        nachBefehl(spiel_.NeuesSpielBestaetigt());
    } else if (frage == Meldung::AnzahlFrage) {
        nachBefehl(spiel_.AnzahlBestaetigt());
    } else if (frage == Meldung::BeendenFrage) {
        nachBefehl(spiel_.BeendenBestaetigt());
    }
}

void frmZiffernhof::lblZahl_Click(int index)
{
    spiel_.FeldKlicken(index);
    felderZeigen();
}

void frmZiffernhof::keyPressEvent(QKeyEvent* event)
{
    const int k = event->key();
    if (k >= Qt::Key_1 && k <= Qt::Key_4) {
        if (spiel_.EingabeOffen()) {
            spiel_.ZifferTippen(k - Qt::Key_0);
            zeigen();
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmZiffernhof::lblProbe_Click()
{
    nachBefehl(spiel_.Pruefen());
}

void frmZiffernhof::lblErgibt_Click()
{
    nachBefehl(spiel_.LoesungZeigen());
}

void frmZiffernhof::lblNeu_Click()
{
    nachBefehl(spiel_.NeuesSpielKlicken());
}

void frmZiffernhof::imgZahl_Click(int index)
{
    nachBefehl(spiel_.AnzahlWaehlen(index));
}

// Closing asks while a game runs; the program ends with this window.
void frmZiffernhof::closeEvent(QCloseEvent* event)
{
    if (!u_.beendet()) {
        nachBefehl(spiel_.Beenden());
        if (!programmEnde_) {
            event->ignore();
            return;
        }
    }
    Form_Unload();
    event->accept();
}

void frmZiffernhof::Form_Unload()
{
    Timer1->stop();
    u_.beenden();
}

} // namespace ziffernhof
