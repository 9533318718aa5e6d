// The commands of the main window: load, rounds, moves, talon, new game and closing.
#include "cards/ui/CardCredits.h"
#include "cards/ui/CardPictureStore.h"
#include "shell/Bestenliste.h"
#include "shell/Einzelstart.h"
#include "shell/Umgebung.h"
#include "stapelwacht/ui/IniDatei.h"
#include "stapelwacht/ui/Texte.h"
#include "stapelwacht/ui/frmSpielfeld.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace stapelwacht {

bool frmSpielfeld::Form_Load()
{
    Label3->setText(cards::cardCreditLine());
    bool abbruch = false;
    shell::PruefeNurEinStart(u_, abbruch, shell::EinzelstartMeldung::Meldungsfenster);
    if (abbruch) {
        Form_Unload();
        return false;
    }
    setWindowTitle(QString::fromUtf8(texte::Titel) +
                   QString::fromStdString(u_.profil().version.text()));
    lblInfo2->clear();
    lblInfo1->clear();
    imgStart->setPixmap(cards::imgPfeil(2));
    imgNextLevel->setPixmap(cards::imgPfeil(2));
    Timer1->start(300);
    Timer2->stop();
    for (std::size_t i = 1; i < imgPunkte.size(); ++i) {
        imgPunkte[i]->move(imgPunkte[i - 1]->x() - imgPunkte[0]->width(), imgPunkte[0]->y());
    }
    return true;
}

void frmSpielfeld::cmdNeu_Click()
{
    rundeGegeben(spiel_.RundeStarten());
}

void frmSpielfeld::cmdEnde_Click()
{
    close();
}

void frmSpielfeld::lblNeu_Click()
{
    const Ergebnis out = spiel_.NeuesSpielKlicken();
    if (out.meldung != Meldung::NeuesSpielFrage) {
        rundeGegeben(out);
        return;
    }
    spielen(out.sounds);
    if (u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten,
                 shell::Platzierung::versatz(-500, -500)) == 1) {
        rundeGegeben(spiel_.NeuesSpielBestaetigt());
    }
}

// After a deal the places go back to their rows, spaced by the width of the new cards.
void frmSpielfeld::rundeGegeben(const Ergebnis& out)
{
    kartenZeigen();
    KartenPlaetzeAnordnen();
    nachBefehl(out);
}

void frmSpielfeld::imgKarte_Click(int index)
{
    nachBefehl(spiel_.KarteKlicken(index));
}

void frmSpielfeld::imgTalon_Click()
{
    Ergebnis out = spiel_.TalonKlicken();
    if (out.meldung == Meldung::TalonFrage) {
        spielen(out.sounds);
        if (u_.Frage(texte::TalonFrageOben, texte::TalonFrageUnten,
                     shell::Platzierung::versatz(-500, -500)) != 1) {
            return;
        }
        out = spiel_.TalonKlicken(true);
    }
    nachBefehl(out);
}

// The rules' state is final here; the next round is offered once the round-lost message
// is closed. A lost last round ends in the best-list check, whose end may close this
// window or end the program, so nothing follows it.
void frmSpielfeld::nachBefehl(const Ergebnis& out)
{
    kartenZeigen();
    ziffernZeigen();
    spielen(out.sounds);
    if (out.meldung == Meldung::RundeVerloren) {
        u_.Meldung(texte::RundeVerlorenOben, texte::RundeVerlorenUnten);
    }
    zustandZeigen();
    if (out.spielEnde) {
        spielEnde();
    }
}

void frmSpielfeld::spielen(const std::vector<shell::Klang>& sounds)
{
    for (shell::Klang klang : sounds) {
        u_.SpieleSound(klang);
    }
}

void frmSpielfeld::spielEnde()
{
    shell::PruefeBestmarke(u_, spiel_.Punktestand());
}

void frmSpielfeld::ExternesEnde()
{
    externBeendet_ = true;
    close();
}

void frmSpielfeld::closeEvent(QCloseEvent* event)
{
    if (!u_.beendet() && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// True when the window may close: the player confirmed the end, or declined a new game
// after a finished one.
bool frmSpielfeld::Form_QueryUnload()
{
    u_.SpieleSound(shell::Klang::Frage);
    if (!externBeendet_) {
        return u_.Frage(texte::BeendenOben, texte::BeendenUnten) == 1;
    }
    if (u_.Frage(texte::SpielEndeOben, texte::SpielEndeUnten) == 2) {
        return true;
    }
    spiel_.NeuesSpielVorbereiten();
    spiel_.AnzeigenLoeschen();
    externBeendet_ = false;
    zeigen();
    return false;
}

void frmSpielfeld::Form_Unload()
{
    Timer1->stop();
    Timer2->stop();
    u_.beenden();
}

// Enter and Esc reach the hidden start and end buttons.
void frmSpielfeld::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmdNeu->isVisibleTo(this)) {
        cmdNeu->click();
    } else if (key == Qt::Key_Escape) {
        cmdEnde->click();
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

int frmSpielfeld::Kartensatz() const
{
    return spiel_.Kartensatz();
}

void frmSpielfeld::KartenbilderSetzen(int neuerKartensatz)
{
    const bool schreiben = spiel_.KartenbilderSetzen(neuerKartensatz);
    zeigen();
    if (schreiben) {
        IniSchreiben(u_, spiel_.Kartensatz());
    }
}

void frmSpielfeld::KartensatzUebernehmen(int kartensatz)
{
    spiel_.setKartensatz(kartensatz);
    zeigen();
}

} // namespace stapelwacht
