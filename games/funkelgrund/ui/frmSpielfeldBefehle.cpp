// The commands of the main window: cells, the level cycle, mode, settings and quitting.
#include "funkelgrund/rules/Dateien.h"
#include "funkelgrund/ui/Texte.h"
#include "funkelgrund/ui/frmOptionen.h"
#include "funkelgrund/ui/frmSpielfeld.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/core/Bestmarke.h"
#include "shell/ui/Bedienelemente.h"

#include <QCloseEvent>
#include <QTimer>

namespace funkelgrund {

namespace {

const shell::Platzierung kVersatz = shell::Platzierung::versatz(100, 100);

} // namespace

void frmSpielfeld::Vorbereiten(int modus, bool spieldatei)
{
    setWindowTitle(QString::fromUtf8(texte::Titel) +
                   QString::fromStdString(u_.profil().version.text()));
    imgOeffnen->setVisible(spieldatei);
    mnuSpiel[2]->setEnabled(spieldatei);
    spiel_.Starten(modus);
    imgNeuesSpiel->show();
    zeigen();
}

// Plays what a command reports, shows the new state, then asks or shows what the rules
// name; past level 40 the game ends.
void frmSpielfeld::nachBefehl(const Ergebnis& e)
{
    for (shell::Klang klang : e.sounds) {
        u_.SpieleSound(klang);
    }
    zeigen();
    if (e.spielEnde) {
        SpielEnde();
    } else if (e.beenden) {
        Form_Unload();
    } else if (e.meldung != Meldung::Keine) {
        melden(e.meldung);
    }
}

void frmSpielfeld::melden(Meldung meldung)
{
    switch (meldung) {
    case Meldung::NeuesSpielFrage:
        if (u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten) == 1) {
            nachBefehl(spiel_.NeuesSpiel());
        }
        break;
    case Meldung::BeendenFrage:
        if (u_.Frage(texte::BeendenOben, texte::BeendenUnten) == 1) {
            Form_Unload();
        }
        break;
    case Meldung::EinstellungenFrage:
        if (u_.Frage(texte::EinstellungenOben1 + std::to_string(spiel_.Punktestand()) +
                         texte::EinstellungenOben2,
                     texte::EinstellungenUnten) == 1) {
            nachBefehl(spiel_.EinstellungenOeffnen());
        }
        break;
    case Meldung::Einstellungen:
        EinstellungenZeigen();
        break;
    case Meldung::Keine:
        break;
    }
}

void frmSpielfeld::SpielEnde()
{
    u_.Meldung(texte::SpielEndeOben, texte::SpielEndeUnten, kVersatz);
    shell::PruefeBestmarke(u_, spiel_.Punktestand());
    u_.Meldung(texte::DankOben, texte::DankUnten, kVersatz);
    nachBefehl(spiel_.SpielBeendet());
}

void frmSpielfeld::imgDia_MouseDown(int index, bool links)
{
    nachBefehl(spiel_.FeldKlick(index, links));
}

void frmSpielfeld::imgNeuesSpiel_Click()
{
    nachBefehl(spiel_.NeuesSpielKlick());
}

void frmSpielfeld::cmdWiederholen_Click()
{
    nachBefehl(spiel_.Wiederholen());
}

// The fifth score is taken from the list as last read or saved.
void frmSpielfeld::imgNextLevel_Click()
{
    shell::BesteListeLaden(u_);
    const std::int32_t fuenfter = shell::FuenfterBester(u_.beste, u_.profil().besteStandard.back());
    nachBefehl(spiel_.NaechsterLevel(fuenfter));
}

void frmSpielfeld::imgModus_Click(int index)
{
    nachBefehl(spiel_.ModusWaehlen(index));
    IniSchreiben(u_.DatenPfad(), spiel_.Spielmodus());
}

void frmSpielfeld::imgEinstellungen_Click()
{
    nachBefehl(spiel_.EinstellungenKlick());
}

// The settings window; a confirmed choice starts its level, a new mode is kept in the file.
void frmSpielfeld::EinstellungenZeigen()
{
    frmOptionen optionen(u_, spiel_.Spielmodus(), this, [this](int levelIndex, int modus) {
        const int vorher = spiel_.Spielmodus();
        nachBefehl(spiel_.EinstellungenUebernehmen(levelIndex, modus));
        if (modus != vorher) {
            IniSchreiben(u_.DatenPfad(), modus);
        }
    });
    optionen.exec();
}

void frmSpielfeld::imgEnde_Click()
{
    nachBefehl(spiel_.BeendenKlick());
}

void frmSpielfeld::imgBester_Click()
{
    shell::PruefeBestmarke(u_, spiel_.Punktestand());
    nachBefehl(spiel_.BesterGeklickt());
}

void frmSpielfeld::lblAnleitung_Click()
{
    u_.HandbuchOeffnen(texte::Handbuch);
}

void frmSpielfeld::lblInfo_Click()
{
    u_.SpieleSound(shell::Klang::Blip);
    u_.Meldung(texte::InfoOben, texte::InfoUnten);
}

void frmSpielfeld::BesteAnsehen()
{
    u_.BesteEintragen = false;
    u_.SpieleSound(shell::Klang::Blip);
    shell::BesteAnsehen(u_, -100, -100);
}

// The close box unloads the window without a question.
void frmSpielfeld::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmSpielfeld::Form_Unload()
{
    timNaechsterLevel->stop();
    timStart->stop();
    hide();
    u_.beenden();
}

} // namespace funkelgrund
