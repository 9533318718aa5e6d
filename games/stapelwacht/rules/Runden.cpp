#include "stapelwacht/rules/Spiel.h"

#include <algorithm>

namespace stapelwacht {

// An emptied layout earns a bonus and one more round, so it never ends the game.
void Spiel::StufeGeschafftPruefen(Ergebnis& out)
{
    const bool allEmptied = std::all_of(places_.begin(), places_.end(), [](const Place& p) {
        return p.state == PlaceState::Emptied;
    });
    if (!allEmptied) {
        return;
    }
    out.sounds.push_back(shell::Klang::Tada);
    out.stufeGeschafft = true;
    stufeGeschafft_ = true;
    maxSpielrunden_ += 1;
    spielrunde_ += 1;
    punktestand_ += 1000 + 100 * talonRest_;
    NaechsteRundeAnbieten();
    PunkteZaehlen();
}

void Spiel::RundeVerlorenPruefen(Ergebnis& out)
{
    if (phase_ != Phase::RoundRunning || ZugMoeglich()) {
        return;
    }
    out.sounds.push_back(shell::Klang::Whoosh);
    out.meldung = Meldung::RundeVerloren;
    out.rundeVerloren = true;
    spielrunde_ += 1;
    NaechsteRundeAnbieten();
    if (spielrunde_ > maxSpielrunden_) {
        phase_ = Phase::GameOver;
        out.spielEnde = true;
    }
}

void Spiel::NaechsteRundeAnbieten()
{
    phase_ = Phase::BetweenRounds;
    hasOfferedNextRound_ = true;
    PunkteZaehlen();
}

} // namespace stapelwacht
