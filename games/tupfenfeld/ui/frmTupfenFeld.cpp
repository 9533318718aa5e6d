// The field: its cells, the pointer and the clicks on them, the displays and what a
// move reports.
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"
#include "shell/ui/Ziffernanzeige.h"
#include "tupfenfeld/ui/Texte.h"
#include "tupfenfeld/ui/frmBilder.h"
#include "tupfenfeld/ui/frmTupfen.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace tupfenfeld {

// Cell k = 10 c + r + 1 of column c and row r (from 0) lies 480 twips from the next;
// the cells are 495 twips wide, so neighbours overlap a little.
void frmTupfen::ZellenAnlegen()
{
    Zeigebild* vorlage = imgFeld[0];
    for (int k = 1; k <= Zellen; ++k) {
        auto* zelle = new Zeigebild(Picture1);
        const int c = (k - 1) / Zeilen;
        const int r = (k - 1) % Zeilen;
        zelle->setGeometry(shell::tw(100 + 480 * c), shell::tw(100 + 480 * r), vorlage->width(),
                           vorlage->height());
        zelle->bewegt = [this, k] { imgFeld_MouseMove(k); };
        zelle->gedrueckt = [this, k](Qt::MouseButton b) { imgFeld_MouseDown(k, b); };
        zelle->show();
        imgFeld.push_back(zelle);
    }
    vorlage->hide();
    vorlage->setEnabled(false);
    gezeigt_.assign(Zellen + 1, Bild{Satz::Bild, -1});
}

void frmTupfen::imgFeld_MouseMove(int k)
{
    spiel_.ZelleZeigen(k);
    zellenZeigen();
    zeilenZeigen();
}

void frmTupfen::Picture1_MouseMove()
{
    spiel_.RandZeigen();
    zellenZeigen();
    zeilenZeigen();
}

// The move; what follows a level end or an emptied field comes after its message.
void frmTupfen::imgFeld_MouseDown(int k, Qt::MouseButton button)
{
    nachBefehl(spiel_.ZelleKlicken(k, button == Qt::LeftButton));
}

// Shows the rules' state, plays the sounds and shows the notice; a finished game goes
// on to the best-list check, which ends in ExternesEnde. The command that answers a
// notice follows it.
void frmTupfen::nachBefehl(const Ergebnis& e)
{
    zeigen();
    u_.SpieleSounds(e.sounds);
    const bool ja = melden(e);
    if (e.meldung == Meldung::DateiFehlt || e.meldung == Meldung::LeseFehler) {
        spiel_.WiederholenAbgebrochen();
        zeigen();
    }
    u_.SpieleSounds(e.soundsDanach);
    if (e.spielEnde) {
        shell::PruefeBestmarke(u_, spiel_.Punkte());
    }
    if (e.programmEnde) {
        programmEnde_ = true;
        close();
    }
    antworten(e.meldung, ja);
}

// Shows the message or asks the question; true when the question was answered Ja.
bool frmTupfen::melden(const Ergebnis& e)
{
    const std::string nichtMoeglich = texte::WiederholenNichtMoeglich;
    switch (e.meldung) {
    case Meldung::Bonus:
        u_.Meldung(texte::BonusOben, texte::BonusUnten);
        break;
    case Meldung::KeinZug: {
        const int n = spiel_.Reststeine();
        const std::string belegt =
            n == 1 ? std::string(texte::EinFeldBelegt)
                   : texte::FelderBelegtVor + std::to_string(n) + texte::FelderBelegtNach;
        u_.Meldung(texte::KeinZugOben + belegt, texte::KeinZugUnten,
                   shell::Platzierung::versatz(-1000, -1000));
        break;
    }
    case Meldung::SchreibFehler:
        u_.Meldung(texte::SchreibFehlerOben, nichtMoeglich);
        break;
    case Meldung::DateiFehlt:
        u_.Meldung(texte::DateiFehltOben, nichtMoeglich);
        break;
    case Meldung::LeseFehler:
        u_.Meldung(texte::LeseFehlerOben, nichtMoeglich);
        break;
    case Meldung::NeuesSpielFrage:
        return u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten) == 1;
    case Meldung::BeendenFrage:
        return u_.Frage(texte::BeendenOben, texte::BeendenUnten) == 1;
    case Meldung::SpielEndeFrage:
        return u_.Frage(texte::SpielEndeOben, texte::SpielEndeUnten) == 1;
    case Meldung::Keine:
        break;
    }
    return false;
}

// The command that follows a notice or answers a question.
void frmTupfen::antworten(Meldung meldung, bool ja)
{
    switch (meldung) {
    case Meldung::Bonus:
        nachBefehl(spiel_.BonusNehmen());
        break;
    case Meldung::KeinZug:
        nachBefehl(spiel_.LevelEnde());
        break;
    case Meldung::NeuesSpielFrage:
        if (ja) {
            nachBefehl(spiel_.NeuesSpielBestaetigt());
        }
        break;
    case Meldung::BeendenFrage:
        if (ja) {
            nachBefehl(spiel_.BeendenBestaetigt());
        }
        break;
    case Meldung::SpielEndeFrage:
        nachBefehl(ja ? spiel_.NeuesSpielNachEnde() : spiel_.BeendenBestaetigt());
        break;
    default:
        break;
    }
}

void frmTupfen::zeigen()
{
    zellenZeigen();
    WerteAnzeigen();
    zeilenZeigen();
    zustandZeigen();
}

// Only the cells whose picture changed are set anew.
void frmTupfen::zellenZeigen()
{
    const frmBilder& bilder = frmBilder::instance();
    for (int k = 1; k <= Zellen && k < static_cast<int>(imgFeld.size()); ++k) {
        const Bild b = spiel_.feld().bild(k);
        auto& alt = gezeigt_[static_cast<std::size_t>(k)];
        if (!(alt == b)) {
            imgFeld[static_cast<std::size_t>(k)]->setPixmap(bilder.zelle(b));
            alt = b;
        }
    }
}

void frmTupfen::WerteAnzeigen()
{
    const Anzeige& a = spiel_.anzeige();
    shell::zeigeZahl(imgDiggiPunkte, a.Punkte, PunkteRegel);
    shell::zeigeZahl(imgDiggiLevelPunkte, a.LevelPunkte, PunkteRegel);
    shell::zeigeZiffern(imgDiggiLevel,
                        shell::ziffernFuer(a.Level, LevelZiffernStellen, LevelRegel));
}

// The preview in blue, the one-stone notice in red.
void frmTupfen::zeilenZeigen()
{
    const Statuszeile::Art art = spiel_.feld().lblSumme().art;
    if (art != Statuszeile::Art::Leer) {
        shell::faerben(lblSumme, QPalette::WindowText,
                       art == Statuszeile::Art::Punkte ? Blau : Rot);
    }
    lblSumme->setText(QString::fromStdString(spiel_.lblSummeText()));
    lblMeldung->setText(QString::fromUtf8(spiel_.lblMeldungText()));
}

// Choice pictures, arrows, the repeat key and menu entry, and the start arrow's timer.
void frmTupfen::zustandZeigen()
{
    const frmBilder& b = frmBilder::instance();
    imgNaechsterLevel->setVisible(spiel_.imgNaechsterLevel());
    imgWiederholen->setVisible(spiel_.imgWiederholen());
    imgNochEinmal->setVisible(spiel_.imgNochEinmal());
    imgNext->setPixmap(spiel_.imgNextPfeil() ? b.imgPfeil[1] : b.imgPfeil[2]);
    cmdSchalt[0]->setText(QString::fromUtf8(spiel_.StartknopfText()));
    cmdSchalt[0]->setToolTip(QString::fromUtf8(spiel_.StartknopfTip()));
    cmdSchalt[1]->setVisible(spiel_.WiederholenAngeboten());
    mnuTupfen[2]->setEnabled(spiel_.WiederholenAngeboten());
    if (!spiel_.StartpfeilBlinkt() && Timer1->isActive()) {
        Timer1->stop();
        imgStart->setPixmap(b.imgPfeil[2]);
    }
}

void frmTupfen::StartpfeilBlinken()
{
    pfeilphase_ = pfeilphase_ + 1 == 2 ? 0 : pfeilphase_ + 1;
    imgStart->setPixmap(frmBilder::instance().imgPfeil[static_cast<std::size_t>(pfeilphase_)]);
}

} // namespace tupfenfeld
