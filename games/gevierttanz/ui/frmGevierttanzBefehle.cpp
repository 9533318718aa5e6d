// The commands of the main window: load, the start click, clicks on the table, the end
// of a game, the refill delay, the statistics and closing.
#include "cards/ui/CardCredits.h"
#include "cards/ui/CardPictureStore.h"
#include "gevierttanz/ui/Texte.h"
#include "gevierttanz/ui/frmGevierttanz.h"
#include "shell/Umgebung.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace gevierttanz {

void frmGevierttanz::Form_Load()
{
    setWindowTitle(QString::fromUtf8(texte::Titel) +
                   QString::fromStdString(u_.profil().version.text()));
    lblStart->show();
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

// A game abandoned by the player counts as lost and is saved before the new deal.
void frmGevierttanz::cmdStart_Click()
{
    Label2->hide();
    Ergebnis e = spiel_.StartKlick();
    if (e.meldung == Meldung::NeuesSpielFrage) {
        spielen(e.sounds);
        anhalten();
        const int antwort = u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten);
        weiter();
        if (antwort != 1) {
            return;
        }
        e = spiel_.NeuesSpielBestaetigt();
        if (e.statistikSpeichern) {
            ErgebnisSpeichern();
        }
    }
    spielen(e.sounds);
    Timer3->stop();
    imgStart->setPixmap(cards::imgPfeil(2));
    lblStart->hide();
    cmdStart->setText(QStringLiteral("Neues &Spiel"));
    mnuSpiel[1]->setText(QStringLiteral("Neues &Spiel"));
    zeigen();
    nachlegenStellen();
}

void frmGevierttanz::lblEnde_Click()
{
    close();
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

// The table shows the rules' state before the sounds, the end message and the save.
void frmGevierttanz::nachBefehl(const Ergebnis& e)
{
    zeigen();
    spielen(e.sounds);
    if (e.meldung == Meldung::Gewonnen || e.meldung == Meldung::Verloren) {
        spielende(e.meldung);
    }
    if (e.statistikSpeichern) {
        ErgebnisSpeichern();
    }
    nachlegenStellen();
}

// After a loss the waste empties only once its message has closed.
void frmGevierttanz::spielende(Meldung meldung)
{
    anhalten();
    if (meldung == Meldung::Gewonnen) {
        u_.Meldung(texte::GewonnenOben, texte::GewonnenUnten);
    } else {
        if (!spiel_.lstKarten().empty()) {
            imgDazwischen->setPixmap(cards::pixmapOf(
                cards::PictureId::face(spiel_.Kartensatz(), spiel_.lstKarten().back())));
        }
        u_.Meldung(texte::VerlorenOben, texte::VerlorenUnten,
                   shell::Platzierung::versatz(-1000, -1000));
        zeigen();
    }
    weiter();
    Timer3->start(300);
    lblStart->show();
}

void frmGevierttanz::spielen(const std::vector<shell::Klang>& sounds)
{
    for (shell::Klang klang : sounds) {
        u_.SpieleSound(klang);
    }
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
    spiel_.Ticken(std::min(vergangen, spiel_.nachlegenRest() - 1));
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

// The counts and the card set are written as they stand.
void frmGevierttanz::StatistikSpeichern()
{
    anhalten();
    if (datei_.schreiben(spiel_.stand())) {
        spiel_.StatistikGespeichert();
    }
    weiter();
}

// A confirmed reset in the statistics window.
void frmGevierttanz::StatistikZuruecksetzen()
{
    spiel_.StatistikZuruecksetzen();
    StatistikSpeichern();
}

// After a game: another running copy may have saved since, so its games are kept.
void frmGevierttanz::ErgebnisSpeichern()
{
    if (const auto datei = datei_.aufPlatte()) {
        spiel_.StatistikAbgleichen(datei->zaehler);
    }
    StatistikSpeichern();
}

void frmGevierttanz::KartenbilderSetzen(int neuerKartensatz)
{
    spiel_.KartenbilderSetzen(neuerKartensatz);
    platzGroessen();
    zeigen();
}

// Nothing is asked and nothing saved; a running game is not counted.
void frmGevierttanz::closeEvent(QCloseEvent* event)
{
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
