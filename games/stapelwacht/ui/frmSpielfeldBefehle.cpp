// The commands of the main window: load, rounds, moves, talon, new game and closing.
#include "cards/ui/CardCredits.h"
#include "cards/ui/CardPictureStore.h"
#include "cards/ui/frmKartenWahl.h"
#include "shell/Bestenliste.h"
#include "shell/Einzelstart.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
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
    shell::titelMitVersion(this, texte::Titel, u_);
    lblInfo2->clear();
    lblInfo1->clear();
    imgStart->setPixmap(cards::imgPfeil(2));
    imgNextLevel->setPixmap(cards::imgPfeil(2));
    Timer1->start(cards::PfeilTakt);
    Timer2->stop();
    for (std::size_t i = 1; i < imgPunkte.size(); ++i) {
        imgPunkte[i]->move(imgPunkte[i - 1]->x() - imgPunkte[0]->width(), imgPunkte[0]->y());
    }
    return true;
}

void frmSpielfeld::cmdNeu_Click()
{
    nachBefehl(spiel_.RundeStarten());
}

void frmSpielfeld::cmdEnde_Click()
{
    close();
}

void frmSpielfeld::lblNeu_Click()
{
    nachBefehl(spiel_.NeuesSpielKlicken());
}

void frmSpielfeld::imgKarte_Click(int index)
{
    nachBefehl(spiel_.KarteKlicken(index));
}

void frmSpielfeld::imgTalon_Click()
{
    nachBefehl(spiel_.TalonKlicken());
}

// The rules' state is final here. After a deal the places go back to their rows, spaced
// by the width of the new cards. The next round is offered once the round-lost message
// is closed. A lost last round ends in the best-list check, whose end may close this
// window or end the program, so nothing follows it.
void frmSpielfeld::nachBefehl(const Ergebnis& e)
{
    programmEnde_ = e.programmEnde;
    kartenZeigen();
    if (e.plaetzeAnordnen) {
        KartenPlaetzeAnordnen();
    }
    ziffernZeigen();
    u_.SpieleSounds(e.sounds);
    if (e.kartenbilderWaehlen) {
        // Application-modal; it calls KartenbilderSetzen when the player takes another set.
        auto* wahl = new cards::frmKartenWahl(u_, *this, this);
        wahl->show();
    }
    melden(e);
    zustandZeigen();
    if (e.spielEnde) {
        shell::PruefeBestmarke(u_, spiel_.Punktestand());
    }
}

// The message or question of a command; an answer that does something is the next command.
void frmSpielfeld::melden(const Ergebnis& e)
{
    const shell::Platzierung linksOben = shell::Platzierung::versatz(-500, -500);
    switch (e.meldung) {
    case Meldung::TalonFrage:
        if (u_.Frage(texte::TalonFrageOben, texte::TalonFrageUnten, linksOben) == 1) {
            nachBefehl(spiel_.TalonBestaetigt());
        }
        break;
    case Meldung::NeuesSpielFrage:
        if (u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten, linksOben) == 1) {
            nachBefehl(spiel_.NeuesSpielBestaetigt());
        }
        break;
    case Meldung::RundeVerloren:
        u_.Meldung(texte::RundeVerlorenOben, texte::RundeVerlorenUnten);
        break;
    case Meldung::KartensatzGesperrt:
        u_.Meldung(texte::KartenbilderGesperrtOben, texte::KartenbilderGesperrtUnten,
                   shell::Platzierung::versatz(-1000, -1000));
        break;
    case Meldung::BeendenFrage:
        if (u_.Frage(texte::BeendenOben, texte::BeendenUnten) == 1) {
            nachBefehl(spiel_.BeendenBestaetigt());
        }
        break;
    case Meldung::SpielEndeFrage:
        // Closing the question counts as yes.
        nachBefehl(u_.Frage(texte::SpielEndeOben, texte::SpielEndeUnten) == 2
                       ? spiel_.BeendenBestaetigt()
                       : spiel_.NeuesSpielNachEnde());
        break;
    case Meldung::Keine:
        break;
    }
}

void frmSpielfeld::ExternesEnde()
{
    externBeendet_ = true;
    close();
}

// Every close asks, through the rules: the player's close whether to quit, the close by
// ExternesEnde whether to begin a new game.
void frmSpielfeld::closeEvent(QCloseEvent* event)
{
    if (!u_.beendet()) {
        nachBefehl(spiel_.BeendenKlicken());
    }
    if (!u_.beendet() && !programmEnde_) {
        externBeendet_ = false;
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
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

// The chooser calls this only for another set; before the first deal the setting file
// keeps its value.
void frmSpielfeld::KartenbilderSetzen(int neuerKartensatz)
{
    spiel_.KartenbilderSetzen(neuerKartensatz);
    zeigen();
    if (spiel_.RundeAusgeteilt()) {
        IniSchreiben(u_, spiel_.Kartensatz());
    }
}

void frmSpielfeld::KartensatzUebernehmen(int kartensatz)
{
    spiel_.KartensatzUebernehmen(kartensatz);
    zeigen();
}

} // namespace stapelwacht
