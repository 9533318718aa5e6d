// Set-up of a game and the commands of the main window.
#include "augenspitz/rules/Spiel.h"

#include "augenspitz/rules/Texte.h"
#include "shell/core/Ziffern.h"

#include <algorithm>

namespace augenspitz {

// The digits stay blank and the prompt asks for a new game until Vorbereiten runs.
Spiel::Spiel(platform::RandomSource& zufall) : zufall_(zufall)
{
    m_imgDiggi.fill(LeereZiffer);
    m_lblInfo = texte::KlickeNeuesSpiel;
}

// Stores the fifth best score first, then clears the board and then sets up the players.
void Spiel::Vorbereiten(std::int32_t fuenfterBester)
{
    m_FuenfterBester = fuenfterBester;
    SpielfeldZuruecksetzen();
    NeuesSpielVorbereiten();
}

void Spiel::NeuesSpielVorbereiten()
{
    for (std::size_t i = 0; i < SpielerAnzahl; ++i) {
        m_SpielerName[i] = std::string(texte::SpielerNamen[i]);
    }
    m_Wurfsumme.fill(0);
    // Every player starts with 12 credit and the user begins the first round.
    m_Guthaben.fill(Startguthaben);
    m_RundenBeginner.fill(false);
    m_ComputerDreht.fill(false);
    ZeigeGuthaben();
    m_RundenBeginner[0] = true;
    m_imgNaechsterLevel = false;
}

void Spiel::SpielfeldZuruecksetzen()
{
    m_SpielerWurfNr = 0;
    m_imgBeste = false;
    m_imgDiggi.fill(LeereZiffer);
    for (int c = 1; c < SpielerAnzahl; ++c) {
        m_WurfText[static_cast<std::size_t>(c)].clear();
        m_Platz[static_cast<std::size_t>(c)].fill(LeererWuerfel);
    }
    m_StelleBelegt.fill(false);
}

Ergebnis Spiel::ErstesSpielStarten()
{
    // Works only once, while the start is still offered. Later calls return an Ergebnis that is
    // not accepted.
    if (!m_imgNeu) {
        return {};
    }
    m_imgNeu = false;
    ZeigeWuerfeln();
    ZeigeGuthaben();
    Ergebnis e = angenommen();
    e.startpfeilStoppen = true;
    return e;
}

Ergebnis Spiel::NaechsterLevel()
{
    if (!m_imgNaechsterLevel) {
        return {};
    }
    m_lblInfo.clear();
    m_imgNaechsterLevel = false;
    m_imgNeuerWurf = false;
    // Starts the round with the player that RundeAuswerten marked as beginner.
    return NeueSpielrunde();
}

// The entry goes on in the game; the button is gone once the check has begun.
Ergebnis Spiel::BesteKlicken()
{
    if (!m_imgBeste) {
        return {};
    }
    // Clearing the flag makes a second click return nothing.
    m_imgBeste = false;
    Ergebnis e = angenommen();
    e.spielEnde = true;
    return e;
}

Ergebnis Spiel::Aktiviert()
{
    m_imgDiggi.fill(LeereZiffer);
    return angenommen();
}

Ergebnis Spiel::BeendenKlicken()
{
    Ergebnis e = angenommen();
    // With exactly 0 credit the user quits at once. Any other credit, even a negative one, plays
    // the question sound and asks first.
    if (m_Guthaben[0] == 0) {
        e.programmEnde = true;
        return e;
    }
    e.sounds = {shell::Klang::Frage};
    e.meldung = Meldung::BeendenFrage;
    return e;
}

Ergebnis Spiel::BeendenBestaetigt()
{
    Ergebnis e = angenommen();
    e.programmEnde = true;
    return e;
}

Ergebnis Spiel::Schliessen()
{
    return BeendenBestaetigt();
}

// During a game (after an early entry) nothing is due.
Ergebnis Spiel::ExternesEnde()
{
    // Something is due only when some credit is exactly 0. Credits of {5, -1, 3, 2} contain no 0,
    // so nothing happens.
    if (std::find(m_Guthaben.begin(), m_Guthaben.end(), 0) == m_Guthaben.end()) {
        return {};
    }
    Ergebnis e = angenommen();
    e.sounds = {shell::Klang::Frage};
    e.meldung = Meldung::NeuesSpielFrage;
    return e;
}

Ergebnis Spiel::NeuesSpielAbgelehnt()
{
    Ergebnis e = angenommen();
    e.programmEnde = true;
    return e;
}

Ergebnis Spiel::NeuesSpielBestaetigt()
{
    // Resets names and credits before the board, then starts a round that the user begins.
    NeuesSpielVorbereiten();
    SpielfeldZuruecksetzen();
    ZeigeGuthaben();
    return NeueSpielrunde();
}

void Spiel::ZeigeGuthaben()
{
    m_imgDiggi.fill(LeereZiffer);
    for (std::size_t i = 0; i < SpielerAnzahl; ++i) {
        const std::array<int, 2> ziffern = GuthabenZiffern(m_Guthaben[i]);
        // Each player has two places: units at 2i and tens at 2i+1. Player 1's credit 12 fills
        // places 2 and 3.
        m_imgDiggi[2 * i] = ziffern[0];
        m_imgDiggi[2 * i + 1] = ziffern[1];
    }
}

std::array<int, 2> GuthabenZiffern(std::int32_t guthaben)
{
    const std::vector<int> ziffern = shell::ziffernFuer(guthaben, 2, {.mindestStellen = 1});
    return {ziffern[0], ziffern[1]};
}

} // namespace augenspitz
