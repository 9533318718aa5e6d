#include "stapelwacht/rules/Spiel.h"

#include "stapelwacht/rules/Texte.h"

#include <algorithm>

namespace stapelwacht {

// An emptied layout earns a bonus and one more round, so it never ends the game.
void Spiel::StufeGeschafftPruefen(Ergebnis& e)
{
    const bool alleAbgeraeumt = std::all_of(plaetze_.begin(), plaetze_.end(), [](const Platz& p) {
        return p.zustand == PlatzZustand::Abgeraeumt;
    });
    if (!alleAbgeraeumt) {
        return;
    }
    e.sounds.push_back(shell::Klang::Tada);
    stufeGeschafft_ = true;
    maxSpielrunden_ += 1;
    spielrunde_ += 1;
    punktestand_ += 1000 + 100 * talonRest_;
    NaechsteRundeAnbieten();
    PunkteZaehlen();
}

void Spiel::RundeVerlorenPruefen(Ergebnis& e)
{
    if (phase_ != Phase::RundeLaeuft || ZugMoeglich()) {
        return;
    }
    e.sounds.push_back(shell::Klang::Whoosh);
    e.meldung = Meldung::RundeVerloren;
    spielrunde_ += 1;
    NaechsteRundeAnbieten();
    if (spielrunde_ > maxSpielrunden_) {
        phase_ = Phase::SpielVorbei;
        e.spielEnde = true;
    }
}

void Spiel::NaechsteRundeAnbieten()
{
    phase_ = Phase::ZwischenRunden;
    naechsteRundeAngeboten_ = true;
    PunkteZaehlen();
}

// Before the first deal of a game the start button begins it; after that it deals the next
// level. The menu entry offers the next level once any round has ended.
const char* Spiel::cmdNeuText() const
{
    return phase_ == Phase::KeinSpiel ? texte::SpielBeginnen : texte::NaechsteSpielstufeKnopf;
}

const char* Spiel::mnuSpielNeuText() const
{
    return naechsteRundeAngeboten_ ? texte::NaechsteSpielstufeMenue : texte::SpielBeginnen;
}

const char* Spiel::lblInfo1Text() const
{
    return phase_ == Phase::ZwischenRunden ? texte::KlickenSieAuf : "";
}

const char* Spiel::lblInfo2Text() const
{
    return stufeGeschafft_ ? texte::Gratulation : "";
}

} // namespace stapelwacht
