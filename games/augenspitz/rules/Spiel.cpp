// Set-up of a game and the commands of the main window.
#include "augenspitz/rules/Spiel.h"

#include "augenspitz/rules/Texte.h"
#include "shell/core/Ziffern.h"

namespace augenspitz {

Spiel::Spiel(platform::RandomSource& random) : random_(random)
{
    imgDiggi.fill(LeereZiffer);
    lblInfo = texte::KlickeNeuesSpiel;
}

void Spiel::NeuesSpielVorbereiten()
{
    SpielerName = {"Spieler", "Helga", "Konrad", "Marlene"};
    Wurfsumme.fill(0);
    Guthaben.fill(Startguthaben);
    RundenBeginner.fill(false);
    ComputerDreht.fill(false);
    ZeigeGuthaben();
    RundenBeginner[0] = true;
    imgNaechsterLevel = false;
}

void Spiel::SpielfeldZuruecksetzen()
{
    SpielerWurfNr = 0;
    imgBeste = false;
    imgDiggi.fill(LeereZiffer);
    for (int c = 1; c < SpielerAnzahl; ++c) {
        WurfText[static_cast<std::size_t>(c)].clear();
        Platz[static_cast<std::size_t>(c)].fill(LeererWuerfel);
    }
    StelleBelegt.fill(false);
}

Ergebnis Spiel::ErstesSpielStarten()
{
    if (!imgNeu) {
        return abgelehnt();
    }
    imgNeu = false;
    ZeigeWuerfeln();
    ZeigeGuthaben();
    return {};
}

Ergebnis Spiel::NaechsterLevel()
{
    if (!imgNaechsterLevel) {
        return abgelehnt();
    }
    lblInfo.clear();
    imgNaechsterLevel = false;
    imgNeuerWurf = false;
    return NeueSpielrunde();
}

void Spiel::BesteGeklickt()
{
    imgBeste = false;
}

void Spiel::Aktiviert()
{
    imgDiggi.fill(LeereZiffer);
}

bool Spiel::NeuesSpielAnbieten() const
{
    for (std::int32_t g : Guthaben) {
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
    imgDiggi.fill(LeereZiffer);
    for (std::size_t i = 0; i < SpielerAnzahl; ++i) {
        // A credit of 0 shows the digit 0; a negative one shows nothing.
        const std::vector<int> ziffern = shell::ziffernFuer(Guthaben[i], 2, {.mindestStellen = 1});
        imgDiggi[2 * i] = ziffern[0];
        imgDiggi[2 * i + 1] = ziffern[1];
    }
}

} // namespace augenspitz
