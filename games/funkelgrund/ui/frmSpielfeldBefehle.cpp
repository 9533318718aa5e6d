// The handlers of the main window: each forwards to one command of the rules.
#include "funkelgrund/rules/Dateien.h"
#include "funkelgrund/ui/Texte.h"
#include "funkelgrund/ui/frmSpielfeld.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/core/Bestmarke.h"
#include "shell/ui/Bedienelemente.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>

namespace funkelgrund {

void frmSpielfeld::Vorbereiten(int modus, bool spieldatei)
{
    shell::titelMitVersion(this, texte::Titel, u_);
    imgOeffnen->setVisible(spieldatei);
    mnuSpiel[2]->setEnabled(spieldatei);
    spiel_.Starten(modus);
    imgNeuesSpiel->show();
    zeigen();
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
    const std::int32_t fuenfter = shell::FuenfterBester(u_.beste);
    nachBefehl(spiel_.NaechsterLevel(fuenfter));
}

void frmSpielfeld::imgModus_Click(int index)
{
    nachBefehl(spiel_.ModusWaehlen(index));
}

void frmSpielfeld::imgEinstellungen_Click()
{
    nachBefehl(spiel_.EinstellungenKlick());
}

void frmSpielfeld::imgEnde_Click()
{
    nachBefehl(spiel_.BeendenKlick());
}

void frmSpielfeld::imgBester_Click()
{
    nachBefehl(spiel_.BesterGeklickt());
}

// Whether the folder holds a saved game decides the question before the dialog.
void frmSpielfeld::SpielstandLadenKlick()
{
    nachBefehl(spiel_.LadenKlick(SpieldateiVorhanden(u_.DatenPfad())));
}

void frmSpielfeld::SpielstandSpeichernKlick()
{
    nachBefehl(spiel_.SpeichernKlick());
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

// The close box unloads the window without a question.
void frmSpielfeld::closeEvent(QCloseEvent* event)
{
    nachBefehl(spiel_.BeendenBestaetigt());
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
