// The commands of the main window: load, new game, clicks on the table, the end of a
// round, the statistics and closing.
#include "cards/ui/CardPictureStore.h"
#include "kartenberg/ui/StatistikDatei.h"
#include "kartenberg/ui/Texte.h"
#include "kartenberg/ui/frmSpiel.h"
#include "shell/Umgebung.h"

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
    const shell::Version& v = u_.profil().version;
    setWindowTitle(QString::fromUtf8(texte::Titel) +
                   QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    Shape1[0]->hide();
    Shape1[1]->hide();
    if (!u_.SoundkarteDa) {
        mnuSound->setEnabled(false);
    }
    u_.SpieleSound(sound::Tada);
    ziffernZeigen();
    Timer1->start(300);
    QPalette pal = Frame1->palette();
    pal.setColor(QPalette::Window, QColor(226, 230, 242));
    Frame1->setPalette(pal);
    Frame1->setAutoFillBackground(true);
}

void frmSpiel::statistikUebernehmen(const StatistikZaehler& zaehler)
{
    spiel_.Statistik() = zaehler;
    abgeglichen_ = zaehler;
}

// A round abandoned by the player counts as lost; the first round asks nothing.
void frmSpiel::NeuesSpiel()
{
    Ergebnis e = spiel_.NeuesSpiel();
    if (e.frage == Frage::NeuesSpiel) {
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
    if (e.frage == Frage::Gewonnen || e.frage == Frage::Verloren) {
        rundenEnde(e.frage);
    }
}

void frmSpiel::rundenEnde(Frage frage)
{
    const char* oben = frage == Frage::Gewonnen ? texte::GewonnenOben : texte::VerlorenOben;
    const int antwort = u_.Frage(oben, texte::NochEinSpielUnten);
    const Ergebnis e = spiel_.RundenEnde(antwort == 1);
    if (e.programmEnde) {
        ohneFrage_ = true;
        close();
        return;
    }
    zeigen();
}

void frmSpiel::spielen(const std::vector<int>& sounds)
{
    for (int nummer : sounds) {
        u_.SpieleSound(nummer);
    }
}

// After a reset in the statistics window: the counts are written as they stand.
void frmSpiel::StatistikSpeichern()
{
    if (StatistikSchreiben(u_, spiel_.Statistik())) {
        abgeglichen_ = spiel_.Statistik();
    }
}

// After a game: another running copy may have saved since, so its games are kept.
void frmSpiel::ErgebnisSpeichern()
{
    if (const auto datei = StatistikAufPlatte(u_)) {
        spiel_.Statistik() = zusammenfuehren(*datei, abgeglichen_, spiel_.Statistik());
        abgeglichen_ = *datei;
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
    u_.SpieleSound(sound::Frage);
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
