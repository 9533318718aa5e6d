// The commands of the main window: load, the start click, clicks on the table, the end
// of a game, the refill delay, the statistics and closing.
#include "cards/ui/CardCredits.h"
#include "cards/ui/CardPictureStore.h"
#include "gevierttanz/ui/Texte.h"
#include "gevierttanz/ui/frmGevierttanz.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace gevierttanz {

void frmGevierttanz::Form_Load()
{
    shell::titelMitVersion(this, texte::Titel, u_);
    zeigen();
}

// A failed read is reported and leaves 0, 0 and set 1.
void frmGevierttanz::StatistikVorbereiten()
{
    statistikUebernehmen(datei_.vorbereiten().value_or(cards::StatistikStand{}));
}

void frmGevierttanz::statistikUebernehmen(const cards::StatistikStand& stand)
{
    spiel_.statistikUebernehmen(stand);
    platzGroessen(); // the card set comes with the statistics
}

void frmGevierttanz::cmdStart_Click()
{
    nachBefehl(spiel_.StartKlick());
}

void frmGevierttanz::lblEnde_Click()
{
    nachBefehl(spiel_.BeendenKlicken());
}

void frmGevierttanz::imgKarte_Click(int platz)
{
    nachBefehl(spiel_.KarteKlicken(platz));
}

void frmGevierttanz::imgDazwischen_Click()
{
    nachBefehl(spiel_.AblageKlicken());
}

void frmGevierttanz::imgTalon_Click()
{
    nachBefehl(spiel_.TalonKlicken());
}

// The single-shot timer runs for the rest of the delay; its tick hands that time on.
void frmGevierttanz::Timer1_Timer()
{
    const int ms = Timer1->interval();
    Timer1->stop();
    nachBefehl(spiel_.Ticken(ms));
}

// A confirmed reset in the statistics window.
void frmGevierttanz::StatistikZuruecksetzen()
{
    nachBefehl(spiel_.StatistikZuruecksetzen());
}

// The table shows the rules' state; a due save comes before the sounds and the message,
// and the rest of the step (the deal, the start prompt) only after them, so that a failed
// save is reported over the table it belongs to.
void frmGevierttanz::nachBefehl(const Ergebnis& e)
{
    if (e.startpfeilStoppen) {
        Timer3->stop();
        imgStart->setPixmap(cards::imgPfeil(2));
    }
    zeigen();
    if (e.statistikFaellig) {
        nachBefehl(spiel_.StatistikSpeichern(datei_));
    }
    u_.SpieleSounds(e.sounds);
    if (e.programmEnde) {
        programmEnde_ = true;
        close();
        return;
    }
    melden(e);
    if (e.fortsetzungFaellig) {
        nachBefehl(spiel_.Fortsetzen());
    }
    if (e.startpfeilStarten) {
        Timer3->start(cards::PfeilTakt);
    }
    nachlegenStellen();
}

// Shows the message or asks the question the rules report, with the refill held; a Ja
// and the close of the end message go back to the rules.
void frmGevierttanz::melden(const Ergebnis& e)
{
    if (e.meldung == Meldung::Keine) {
        return;
    }
    anhalten();
    switch (e.meldung) {
    case Meldung::NeuesSpielFrage: {
        const bool ja = u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten) == 1;
        weiter();
        if (ja) {
            nachBefehl(spiel_.NeuesSpielBestaetigt());
        }
        return;
    }
    case Meldung::Gewonnen:
        u_.Meldung(texte::GewonnenOben, texte::GewonnenUnten);
        nachBefehl(spiel_.EndeGemeldet());
        break;
    case Meldung::Verloren:
        u_.Meldung(texte::VerlorenOben, texte::VerlorenUnten,
                   shell::Platzierung::versatz(-1000, -1000));
        nachBefehl(spiel_.EndeGemeldet());
        break;
    case Meldung::SchreibFehler:
        u_.Meldung(texte::SchreibenFehlerOben, texte::SchreibenFehlerUnten);
        break;
    case Meldung::Keine:
        break;
    }
    weiter();
}

// Starts the timer anew when the rules started the delay anew, and stops it when none
// is pending; the hourglass follows the rules.
void frmGevierttanz::nachlegenStellen()
{
    setCursor(spiel_.sanduhr() ? Qt::WaitCursor : Qt::ArrowCursor);
    if (angehalten_ > 0) {
        return;
    }
    if (spiel_.nachlegenRest() <= 0) {
        Timer1->stop();
    } else if (spiel_.nachlegenStarts() != gestartet_ || !Timer1->isActive()) {
        gestartet_ = spiel_.nachlegenStarts();
        Timer1->start(spiel_.nachlegenRest());
    }
}

// The time that has run until a modal window opens counts; the rest waits until the
// last modal window has closed. The refill itself never runs here.
void frmGevierttanz::anhalten()
{
    if (angehalten_++ > 0 || !Timer1->isActive()) {
        return;
    }
    const int vergangen = Timer1->interval() - std::max(0, Timer1->remainingTime());
    Timer1->stop();
    nachBefehl(spiel_.Ticken(std::min(vergangen, spiel_.nachlegenRest() - 1)));
}

void frmGevierttanz::weiter()
{
    if (--angehalten_ > 0) {
        return;
    }
    if (spiel_.nachlegenRest() > 0) {
        gestartet_ = spiel_.nachlegenStarts();
        Timer1->start(spiel_.nachlegenRest());
    }
}

// A modal window shown without a nested loop: the delay holds until it is gone.
void frmGevierttanz::modalZeigen(QWidget* fenster)
{
    anhalten();
    connect(fenster, &QObject::destroyed, this, [this] { weiter(); });
    fenster->show();
}

void frmGevierttanz::KartenbilderSetzen(int neuerKartensatz)
{
    spiel_.KartenbilderSetzen(neuerKartensatz);
    platzGroessen();
    zeigen();
}

// The close box ends the program through the rules, as the end button does.
void frmGevierttanz::closeEvent(QCloseEvent* event)
{
    if (!programmEnde_ && !u_.beendet()) {
        nachBefehl(spiel_.BeendenKlicken());
    }
    Form_Unload();
    event->accept();
}

void frmGevierttanz::Form_Unload()
{
    Timer1->stop();
    Timer3->stop();
    u_.beenden();
}

} // namespace gevierttanz
