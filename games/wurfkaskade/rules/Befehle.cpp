// The commands around the play of the dice: new game, quit, the start arrow and the
// end of a game.
#include "wurfkaskade/rules/Spiel.h"
#include "wurfkaskade/rules/Texts.h"

namespace wurfkaskade {

// The first game of a run starts at once; every later one is confirmed first.
Outcome Spiel::NeuesSpielKlicken()
{
    startpfeilAnhalten();
    if (!m_SpielBegonnen) {
        return NeuesSpielBestaetigt();
    }
    Outcome outcome;
    outcome.accepted = true;
    outcome.sounds = {shell::Klang::Frage};
    outcome.notice = Notice::NewGameQuestion;
    return outcome;
}

Outcome Spiel::NeuesSpielBestaetigt()
{
    m_wurfelnPfeil = true;
    m_startKnopf = false;
    return startNewGame();
}

Outcome Spiel::BeendenKlicken()
{
    Outcome outcome;
    outcome.accepted = true;
    if (m_Punktestand == 0) {
        outcome.quit = true;
        return outcome;
    }
    outcome.sounds = {shell::Klang::Frage};
    outcome.notice = Notice::QuitQuestion;
    return outcome;
}

Outcome Spiel::BlinkenderStart()
{
    if (!m_startpfeilBlinkt) {
        return {};
    }
    m_StartpfeilBild = (m_StartpfeilBild + 1) % 2;
    m_startpfeilSichtbar = true;
    Outcome outcome;
    outcome.accepted = true;
    return outcome;
}

// The arrow stands still and blank until the blinking starts again.
void Spiel::startpfeilAnhalten()
{
    m_startpfeilBlinkt = false;
    m_startpfeilSichtbar = false;
}

void Spiel::ExternesEnde()
{
    if (gameOver()) {
        m_lblInfo = texts::ClickNewGameAfterGame;
    }
    m_startKnopf = true;
    m_startpfeilBlinkt = true;
    m_neueSpielrunde = true;
}

} // namespace wurfkaskade
