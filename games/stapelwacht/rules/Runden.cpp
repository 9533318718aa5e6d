#include "stapelwacht/rules/Spiel.h"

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

} // namespace stapelwacht
