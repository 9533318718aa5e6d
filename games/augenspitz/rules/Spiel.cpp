// Set-up of a game and the commands of the main window.
#include "augenspitz/rules/Spiel.h"

#include "augenspitz/rules/Texte.h"
#include "shell/core/Ziffern.h"

namespace augenspitz {

Spiel::Spiel(platform::RandomSource& random) : random_(random)
{
    m_imgDiggi.fill(LeereZiffer);
    m_lblInfo = texte::KlickeNeuesSpiel;
}

void Spiel::NeuesSpielVorbereiten()
{
    m_SpielerName = {"Spieler", "Helga", "Konrad", "Marlene"};
    m_Wurfsumme.fill(0);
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
    if (!m_imgNeu) {
        return abgelehnt();
    }
    m_imgNeu = false;
    ZeigeWuerfeln();
    ZeigeGuthaben();
    return {};
}

Ergebnis Spiel::NaechsterLevel()
{
    if (!m_imgNaechsterLevel) {
        return abgelehnt();
    }
    m_lblInfo.clear();
    m_imgNaechsterLevel = false;
    m_imgNeuerWurf = false;
    return NeueSpielrunde();
}

Ergebnis Spiel::BesteGeklickt()
{
    if (!m_imgBeste) {
        return abgelehnt();
    }
    m_imgBeste = false;
    return {};
}

Ergebnis Spiel::Aktiviert()
{
    m_imgDiggi.fill(LeereZiffer);
    return {};
}

bool Spiel::NeuesSpielAnbieten() const
{
    for (std::int32_t g : m_Guthaben) {
        if (g == 0) {
            return true;
        }
    }
    return false;
}

Ergebnis Spiel::NeuesSpiel()
{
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
