// The commands around the play of the dice: new game, quit, the start arrow and the
// end of a game.
#include "wurfkaskade/rules/Spiel.h"
#include "wurfkaskade/rules/Texte.h"

namespace wurfkaskade {

// The first game of a run starts at once; every later one is confirmed first.
Ergebnis Spiel::NeuesSpielKlicken()
{
    startpfeilAnhalten();
    if (!m_SpielBegonnen) {
        return NeuesSpielBestaetigt();
    }
    Ergebnis ergebnis;
    ergebnis.angenommen = true;
    ergebnis.sounds = {shell::Klang::Frage};
    ergebnis.meldung = Meldung::NeuesSpielFrage;
    return ergebnis;
}

Ergebnis Spiel::NeuesSpielBestaetigt()
{
    m_wurfelnPfeil = true;
    m_startKnopf = false;
    return NeuesSpiel();
}

Ergebnis Spiel::BeendenKlicken()
{
    Ergebnis ergebnis;
    ergebnis.angenommen = true;
    if (m_Punktestand == 0) {
        ergebnis.programmEnde = true;
        return ergebnis;
    }
    ergebnis.sounds = {shell::Klang::Frage};
    ergebnis.meldung = Meldung::BeendenFrage;
    return ergebnis;
}

Ergebnis Spiel::BeendenBestaetigt()
{
    Ergebnis ergebnis;
    ergebnis.angenommen = true;
    ergebnis.programmEnde = true;
    return ergebnis;
}

Ergebnis Spiel::Schliessen()
{
    return BeendenBestaetigt();
}

void Spiel::BlinkenderStart()
{
    if (!m_startpfeilBlinkt) {
        return;
    }
    m_StartpfeilBild = (m_StartpfeilBild + 1) % 2;
    m_startpfeilSichtbar = true;
}

// The arrow stands still and blank until the blinking starts again.
void Spiel::startpfeilAnhalten()
{
    m_startpfeilBlinkt = false;
    m_startpfeilSichtbar = false;
}

// Only the check after the last take ends here; at any other time nothing is due.
Ergebnis Spiel::ExternesEnde()
{
    if (!m_bestmarkePruefung) {
        return {};
    }
    m_bestmarkePruefung = false;
    m_lblInfo = texte::KlickeNeuesSpielNachSpiel;
    m_startKnopf = true;
    m_startpfeilBlinkt = true;
    m_neueSpielrunde = true;
    Ergebnis ergebnis;
    ergebnis.angenommen = true;
    return ergebnis;
}

} // namespace wurfkaskade
