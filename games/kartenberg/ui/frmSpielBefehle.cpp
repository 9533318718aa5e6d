// The commands of the main window: load, new game, clicks on the table, the end of a
// round, the statistics and closing.
#include "cards/ui/CardPictureStore.h"
#include "kartenberg/ui/Texte.h"
#include "kartenberg/ui/frmSpiel.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Menues.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace kartenberg {

void frmSpiel::Form_Load()
{
    shell::titelMitVersion(this, texte::Titel, u_);
    Shape1[0]->hide();
    Shape1[1]->hide();
    shell::ohneSoundkarte(u_, mnuSound);
    u_.SpieleSound(shell::Klang::Tada);
    ziffernZeigen();
    Timer1->start(cards::PfeilTakt);
    shell::faerben(Frame1, QPalette::Window, QColor(226, 230, 242));
    Frame1->setAutoFillBackground(true);
}

// A file that cannot be read is reported and leaves the counts at 0.
void frmSpiel::StatistikVorbereiten()
{
    if (const auto stand = datei_.vorbereiten()) {
        statistikUebernehmen(stand->zaehler);
    }
}

void frmSpiel::statistikUebernehmen(const cards::StatistikZaehler& zaehler)
{
    spiel_.StatistikUebernehmen(zaehler);
}

// A round abandoned by the player counts as lost; the first round asks nothing.
void frmSpiel::NeuesSpiel()
{
    nachBefehl(spiel_.NeuesSpiel());
}

// Every way out goes through the close box's question.
void frmSpiel::cmdEnde_Click()
{
    close();
}

void frmSpiel::imgSpiel_Click(int platz)
{
    if (platz >= 1) {
        nachBefehl(spiel_.DreieckKlicken(platz));
    }
}

void frmSpiel::imgOffen_Click(int platz)
{
    nachBefehl(spiel_.OffenKlicken(platz));
}

void frmSpiel::imgMarkiert_Click(int platz)
{
    if (platz >= 1) {
        spiel_.MarkerKlicken(platz);
        zeigen();
    }
}

void frmSpiel::imgStapel_Click()
{
    nachBefehl(spiel_.TalonKlicken());
}

// A confirmed reset in the statistics window.
void frmSpiel::StatistikZuruecksetzen()
{
    nachBefehl(spiel_.StatistikZuruecksetzen());
}

// The table shows the rules' state before the counts are saved (a failed write reported
// first), the sounds play and the question is asked; the rest of the step (the new round)
// comes only after them, so that a failed save is reported over the round it belongs to.
void frmSpiel::nachBefehl(const Ergebnis& e)
{
    if (e.startpfeilStoppen) {
        Timer1->stop();
        lblStart->hide();
        imgStart->setPixmap(cards::imgPfeil(2));
    }
    zeigen();
    if (e.statistikFaellig) {
        nachBefehl(spiel_.StatistikSpeichern(datei_));
    }
    u_.SpieleSounds(e.sounds);
    if (e.programmEnde) {
        ohneFrage_ = true;
        close();
        return;
    }
    melden(e);
    if (e.fortsetzungFaellig) {
        nachBefehl(spiel_.Fortsetzen());
    }
}

// Asks the question or shows the message the rules report and hands an answer back to
// them. Only Nein keeps the window open; a closed quit question counts as Ja there.
void frmSpiel::melden(const Ergebnis& e)
{
    switch (e.meldung) {
    case Meldung::NeuesSpielFrage:
        if (u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten) == 1) {
            nachBefehl(spiel_.NeuesSpielBestaetigt());
        }
        break;
    case Meldung::Gewonnen:
    case Meldung::Verloren: {
        const char* oben =
            e.meldung == Meldung::Gewonnen ? texte::GewonnenOben : texte::VerlorenOben;
        if (u_.Frage(oben, texte::NochEinSpielUnten) == 1) {
            nachBefehl(spiel_.NeuesSpielNachEnde());
        } else {
            nachBefehl(spiel_.KeinNeuesSpiel());
        }
        break;
    }
    case Meldung::BeendenFrage:
        if (u_.Frage(texte::BeendenOben, texte::BeendenUnten) != 2) {
            nachBefehl(spiel_.BeendenBestaetigt());
        }
        break;
    case Meldung::SchreibFehler:
        u_.Meldung(texte::SchreibenFehlerOben, texte::SchreibenFehlerUnten);
        break;
    case Meldung::Keine:
        break;
    }
}

void frmSpiel::KartenbilderSetzen(int neuerKartensatz)
{
    spiel_.KartenbilderSetzen(neuerKartensatz);
    platzGroessen();
    kartenZeigen();
}

// The close box asks through the rules; the program ends when they say so.
void frmSpiel::closeEvent(QCloseEvent* event)
{
    if (!u_.beendet() && !ohneFrage_) {
        nachBefehl(spiel_.BeendenKlicken());
        if (!ohneFrage_) {
            event->ignore();
            return;
        }
    }
    Form_Unload();
    event->accept();
}

void frmSpiel::Form_Unload()
{
    Timer1->stop();
    u_.beenden();
}

void frmSpiel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdEnde_Click();
    } else if (event->key() == Qt::Key_F1) {
        mnuInfo_Click(1);
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

} // namespace kartenberg
