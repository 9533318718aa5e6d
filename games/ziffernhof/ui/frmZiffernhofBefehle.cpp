// The commands of the main window: load, activation, board, check, solution, new game,
// count choice and quitting.
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"
#include "ziffernhof/rules/Texte.h"
#include "ziffernhof/ui/frmZiffernhof.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace ziffernhof {

namespace {

shell::Meldung meldung(const Nachricht& n)
{
    const shell::Platzierung platz = n.versatz
                                         ? shell::Platzierung::versatz(-*n.versatz, -*n.versatz)
                                         : shell::Platzierung::zentriert();
    return {n.oben, n.unten, platz};
}

} // namespace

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
    setWindowTitle(QStringLiteral("Ziffernhof Vers. ") +
                   QString::fromStdString(u_.profil().version.text()));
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

bool frmZiffernhof::ausfuehren(const Ergebnis& e)
{
    zeigen();
    u_.SpieleSound(e.sound);
    if (e.meldung) {
        const shell::Meldung m = meldung(*e.meldung);
        u_.Meldung(m.oben, m.unten, m.platz);
    }
    if (e.frage) {
        const shell::Meldung m = meldung(*e.frage);
        return u_.Frage(m.oben, m.unten, m.platz) == 1;
    }
    return false;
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
        if (spiel_.ZifferTippen(k - Qt::Key_0)) {
            zeigen();
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmZiffernhof::lblProbe_Click()
{
    ausfuehren(spiel_.Pruefen());
}

void frmZiffernhof::lblErgibt_Click()
{
    ausfuehren(spiel_.LoesungZeigen());
}

void frmZiffernhof::lblNeu_Click()
{
    if (ausfuehren(spiel_.NeuesSpielKlicken())) {
        ausfuehren(spiel_.NeuesSpielKlicken(true));
    }
}

void frmZiffernhof::imgZahl_Click(int index)
{
    if (ausfuehren(spiel_.AnzahlWaehlen(index))) {
        ausfuehren(spiel_.AnzahlWaehlen(index, true));
    }
}

// Closing asks while a game runs; the program ends with this window.
void frmZiffernhof::closeEvent(QCloseEvent* event)
{
    if (const auto frage = spiel_.BeendenFrage(); frage && !u_.beendet()) {
        u_.SpieleSound(sound::Frage);
        const shell::Meldung m = meldung(*frage);
        if (u_.Frage(m.oben, m.unten, m.platz) != 1) {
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
