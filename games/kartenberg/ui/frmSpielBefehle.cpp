// The commands of the main window: load, new game, clicks on the table, the end of a
// round, the statistics and closing.
#include "cards/ui/CardPictureStore.h"
#include "kartenberg/ui/Texte.h"
#include "kartenberg/ui/frmSpiel.h"
#include "shell/Umgebung.h"
#include "shell/ui/Flaechen.h"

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
    setWindowTitle(QString::fromUtf8(texte::Titel) +
                   QString::fromStdString(u_.profil().version.text()));
    Shape1[0]->hide();
    Shape1[1]->hide();
    if (!u_.SoundkarteDa) {
        mnuSound->setEnabled(false);
    }
    u_.SpieleSound(shell::Klang::Tada);
    ziffernZeigen();
    Timer1->start(300);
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
    Ergebnis e = spiel_.NeuesSpiel();
    if (e.meldung == Meldung::NeuesSpiel) {
        spielen(e.sounds);
        if (u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten) != 1) {
            return;
        }
        e = spiel_.NeuesSpielBestaetigt();
    }
    if (e.statistikSpeichern) {
        ErgebnisSpeichern();
    }
    Timer1->stop();
    lblStart->hide();
    imgStart->setPixmap(cards::imgPfeil(2));
    zeigen();
}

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

// The rules' state is final here: the table shows it before the counts are saved, the
// sounds play and the end of the round is asked about.
void frmSpiel::nachBefehl(const Ergebnis& e)
{
    zeigen();
    if (e.statistikSpeichern) {
        ErgebnisSpeichern();
    }
    spielen(e.sounds);
    if (e.meldung == Meldung::Gewonnen || e.meldung == Meldung::Verloren) {
        rundenEnde(e.meldung);
    }
}

void frmSpiel::rundenEnde(Meldung meldung)
{
    const char* oben = meldung == Meldung::Gewonnen ? texte::GewonnenOben : texte::VerlorenOben;
    const int antwort = u_.Frage(oben, texte::NochEinSpielUnten);
    const Ergebnis e = spiel_.RundenEnde(antwort == 1);
    if (e.programmEnde) {
        ohneFrage_ = true;
        close();
        return;
    }
    zeigen();
}

void frmSpiel::spielen(const std::vector<shell::Klang>& sounds)
{
    for (shell::Klang klang : sounds) {
        u_.SpieleSound(klang);
    }
}

// The counts are written as they stand.
void frmSpiel::StatistikSpeichern()
{
    if (datei_.schreiben({spiel_.Statistik()})) {
        spiel_.StatistikGespeichert();
    }
}

// A confirmed reset in the statistics window.
void frmSpiel::StatistikZuruecksetzen()
{
    spiel_.StatistikZuruecksetzen();
    StatistikSpeichern();
}

// After a game: another running copy may have saved since, so its games are kept.
void frmSpiel::ErgebnisSpeichern()
{
    if (const auto datei = datei_.aufPlatte()) {
        spiel_.StatistikAbgleichen(datei->zaehler);
    }
    StatistikSpeichern();
}

void frmSpiel::KartenbilderSetzen(int neuerKartensatz)
{
    spiel_.KartenbilderSetzen(neuerKartensatz);
    platzGroessen();
    kartenZeigen();
}

void frmSpiel::closeEvent(QCloseEvent* event)
{
    if (!u_.beendet() && !ohneFrage_ && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// Only Nein keeps the window; closing the question counts like Ja.
bool frmSpiel::Form_QueryUnload()
{
    u_.SpieleSound(shell::Klang::Frage);
    return u_.Frage(texte::BeendenOben, texte::BeendenUnten) != 2;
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
