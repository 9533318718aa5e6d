/*
 * Game's end-of-round checks fill the Outcome that the window plays afterwards. Both hand over to
 * NaechsteRundeAnbieten, which moves to BetweenRounds and recounts the score.
 */
#include "stapelwacht/rules/Game.h"

#include <algorithm>

namespace stapelwacht {

// An emptied layout earns a bonus and one more round, so it never ends the game.
void Game::StufeGeschafftPruefen(Outcome& out)
{
    const bool allEmptied = std::all_of(places_.begin(), places_.end(), [](const Place& p) {
        return p.state == PlaceState::Emptied;
    });
    if (!allEmptied) {
        return;
    }
    out.sounds.push_back(shell::Klang::Tada);
    out.levelCleared = true;
    stufeGeschafft_ = true;
    // Raising the limit and the round count together means a cleared layout uses up no allowed
    // round.
    maxSpielrunden_ += 1;
    spielrunde_ += 1;
    // For example, with 4 talon cards left the bonus is 1000 + 400 = 1400.
    punktestand_ += 1000 + 100 * talonRest_;
    NaechsteRundeAnbieten();
    PunkteZaehlen();
}

void Game::RundeVerlorenPruefen(Outcome& out)
{
    // Only a running round can be lost.
    if (phase_ != Phase::RoundRunning || ZugMoeglich()) {
        return;
    }
    out.sounds.push_back(shell::Klang::Whoosh);
    out.notice = Notice::RoundLost;
    out.roundLost = true;
    spielrunde_ += 1;
    NaechsteRundeAnbieten();
    // This check comes after NaechsteRundeAnbieten, so GameOver replaces BetweenRounds. With a
    // limit of 3, losing while spielrunde_ is 3 raises it to 4, which ends the game.
    if (spielrunde_ > maxSpielrunden_) {
        phase_ = Phase::GameOver;
        out.gameOver = true;
    }
}

void Game::NaechsteRundeAnbieten()
{
    phase_ = Phase::BetweenRounds;
    hasOfferedNextRound_ = true;
    PunkteZaehlen();
}

} // namespace stapelwacht
