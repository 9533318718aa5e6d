// The menus of the main window and the loading and saving of games.
#include "funkelgrund/rules/Dateien.h"
#include "funkelgrund/rules/Texte.h"
#include "funkelgrund/ui/Texte.h"
#include "funkelgrund/ui/frmSpielfeld.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"

#include <QMenuBar>

namespace funkelgrund {

namespace {

// Both the open and the save dialog are built from a title, the filter of texte, the data folder
// and the fixed extension "fgl", so both start in the data folder.
shell::DateiDialog dialog(const shell::Umgebung& u, const char* titel)
{
    return {titel, texte::Filter, u.DatenPfad(), "fgl"};
}

} // namespace

void frmSpielfeld::menues()
{
    // Each entry of the game menu keeps its slot in mnuSpiel, 1 to 5 with slot 0 unused, so
    // Vorbereiten can switch slot 2 by whether a saved game exists.
    QMenu* spiel = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 21));
    mnuSpiel[1] = spiel->addAction(QStringLiteral("Neues Spiel"));
    mnuSpiel[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuSpiel[1], &QAction::triggered, this, &frmSpielfeld::imgNeuesSpiel_Click);
    mnuSpiel[2] = spiel->addAction(QStringLiteral("Spielstand laden..."));
    mnuSpiel[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuSpiel[2], &QAction::triggered, this, &frmSpielfeld::SpielstandLadenKlick);
    mnuSpiel[3] = spiel->addAction(QStringLiteral("Spielstand speichern unter..."));
    mnuSpiel[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Saving starts disabled; SpielstandSpeichernKlick also checks the display's speichern flag,
    // so a call that reaches it from elsewhere is refused as well.
    mnuSpiel[3]->setEnabled(false);
    connect(mnuSpiel[3], &QAction::triggered, this, &frmSpielfeld::SpielstandSpeichernKlick);
    mnuSpiel[4] = spiel->addSeparator();
    mnuSpiel[5] = spiel->addAction(QStringLiteral("b&eenden"));
    connect(mnuSpiel[5], &QAction::triggered, this, &frmSpielfeld::imgEnde_Click);

    QMenu* optionen = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 13));
    // iniSpiel::Main calls setChecked on mnusoundan[1] after this call, so the sound menu has to
    // have filled slots 1 and 2 by then.
    mnuSound = shell::soundMenue(optionen, u_, mnusoundan[1], mnusoundan[2]);
    optionen->addSeparator();
    mnuEinstellungen = optionen->addAction(QStringLiteral("Einstellungen..."));
    connect(mnuEinstellungen, &QAction::triggered, this, &frmSpielfeld::imgEinstellungen_Click);

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Information"));
    mnuInfo[1] = info->addAction(QStringLiteral("&Spielanleitung"));
    mnuInfo[1]->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuInfo[1], &QAction::triggered, this, &frmSpielfeld::lblAnleitung_Click);
    mnuInfo[2] = info->addAction(QStringLiteral("&zu dieser Anwendung..."));
    connect(mnuInfo[2], &QAction::triggered, this, &frmSpielfeld::lblInfo_Click);
    mnuInfo[3] = info->addSeparator();
    mnuInfo[4] = info->addAction(QStringLiteral("&Beste Spieler..."));
    connect(mnuInfo[4], &QAction::triggered, this, &frmSpielfeld::BesteAnsehen);
}

// Only a file that reads whole as a saved game is offered; anything else is reported
// and the running game goes on untouched.
void frmSpielfeld::SpielstandLadenKlick()
{
    // Without a saved game in the data folder the player is first asked whether to look anyway;
    // any answer other than 1 ends the click.
    if (!SpieldateiVorhanden(u_.DatenPfad())) {
        u_.SpieleSound(shell::Klang::Frage);
        const std::string oben = "Im Ordner " + u_.DatenOrdner + texte::KeinSpielstandOben2;
        if (u_.Frage(oben, texte::KeinSpielstandUnten, shell::Platzierung::versatz(-100, -100)) !=
            1) {
            return;
        }
    }
    const std::string name = u_.dialoge().dateiOeffnen(u_, dialog(u_, texte::OeffnenTitel));
    // An empty name ends the click with no message, unlike saving, where an empty name is
    // reported.
    if (name.empty()) {
        return;
    }
    if (!IstSpieldatei(name)) {
        u_.SpieleSound(shell::Klang::Fehler);
        u_.Meldung(texte::KeineSpieledateiOben1 + DateiTitel(name) + texte::KeineSpieledateiOben2,
                   texte::KeineSpieledateiUnten);
        return;
    }
    // A file that passed IstSpieldatei can still fail to read; a non-zero error number is shown
    // and the running game stays as it is.
    const Gelesen g = SpielstandLesen(name);
    u_.SpieleSound(shell::Klang::Fehler);
    if (g.fehler != 0) {
        u_.Meldung(texte::LeseFehlerOben, texte::FehlernummerUnten + std::to_string(g.fehler));
        return;
    }
    // The stored level counts from 0, so level 0 reads as 1; the mode indexes ModusNamen directly.
    const std::string oben = "Spielstart in Level:  " + std::to_string(g.stand.level + 1) +
                             "\r\nSpielmodus:  " + texte::ModusNamen[g.stand.modus] +
                             "\r\nPunkte:  " + std::to_string(g.stand.punkte);
    if (u_.Frage(oben, texte::LadenUnten) != 1) {
        return;
    }
    // Only after this second confirmation does the read state reach the rules.
    nachBefehl(spiel_.SpielstandLaden(g.stand));
}

void frmSpielfeld::SpielstandSpeichernKlick()
{
    if (!spiel_.anzeige().speichern) {
        return;
    }
    const std::string name = u_.dialoge().dateiSpeichern(u_, dialog(u_, texte::SpeichernTitel));
    // Here an empty name is reported as an error rather than ignored.
    if (name.empty()) {
        u_.SpieleSound(shell::Klang::Fehler);
        u_.Meldung(texte::KeinNameOben, texte::KeinNameUnten);
        return;
    }
    // The name goes through MitEndung before writing; an error number of 0 means success and shows
    // nothing.
    const int fehler = SpielstandSchreiben(MitEndung(name), spiel_.ZuSpeichern());
    if (fehler != 0) {
        u_.SpieleSound(shell::Klang::Fehler);
        u_.Meldung(texte::SchreibFehlerOben, texte::FehlernummerUnten + std::to_string(fehler));
    }
}

} // namespace funkelgrund
