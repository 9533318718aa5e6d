#include "stapelwacht/rules/Spiel.h"

#include "platform/core/RandomSource.h"

#include <stdexcept>
#include <string>

namespace stapelwacht {

void AssHochSetzen(cards::CardTable& karten)
{
    for (int karte = 1; karte <= cards::CardCount; ++karte) {
        karten.setWert(karte, static_cast<int>(cards::rankOf(karte)) + 1);
    }
}

Spiel::Spiel(platform::RandomSource& random) : random_(random)
{
    AssHochSetzen(karten_);
    NeuesSpielVorbereiten();
}

void Spiel::NeuesSpielVorbereiten()
{
    spielLaeuft_ = false;
    spielrunde_ = 1;
    maxSpielrunden_ = 3;
    punktestand_ = 0;
    rundenZaehler_ = 0;
    phase_ = Phase::KeinSpiel;
}

void Spiel::AnzeigenLoeschen()
{
    anzeigen_ = Anzeigen{};
}

void Spiel::KartensatzUebernehmen(int satz)
{
    kartensatz_ = cards::isCardSet(satz) ? satz : 1;
}

Ergebnis Spiel::RundeStarten()
{
    Ergebnis e;
    if (phase_ == Phase::RundeLaeuft) {
        return e;
    }
    e.sounds.push_back(shell::Klang::Whoosh);
    e.plaetzeAnordnen = true;
    spielLaeuft_ = true;
    rundenZaehler_ += 1;
    karten_.KartenZuruecksetzen();
    KartenAuslegen();
    zuegeInRunde_ = 0;
    phase_ = Phase::RundeLaeuft;
    stufeGeschafft_ = false;
    TalonPruefen(e);
    anzeigen_.runde = rundenZaehler_;
    anzeigen_.maxRunden = maxSpielrunden_;
    return e;
}

Ergebnis Spiel::NeuesSpielKlicken()
{
    return spielLaeuft_ ? frage(Meldung::NeuesSpielFrage) : RundeStarten();
}

Ergebnis Spiel::NeuesSpielBestaetigt()
{
    NeuesSpielVorbereiten();
    AnzeigenLoeschen();
    return RundeStarten();
}

// After a game's end the question offers a new one; otherwise quitting asks whether
// the player is sure.
Ergebnis Spiel::BeendenKlicken()
{
    return frage(phase_ == Phase::SpielVorbei ? Meldung::SpielEndeFrage : Meldung::BeendenFrage);
}

Ergebnis Spiel::BeendenBestaetigt()
{
    Ergebnis e;
    e.programmEnde = true;
    return e;
}

// The cards of the old game stay on the table until the next deal; the start arrow
// blinks again. Only a finished game is replaced this way.
Ergebnis Spiel::NeuesSpielNachEnde()
{
    if (phase_ == Phase::SpielVorbei) {
        NeuesSpielVorbereiten();
        AnzeigenLoeschen();
    }
    return {};
}

// Rows 1 to 3 face down without a card yet, row 4 face up, then the talon and the
// open card. A face-down place draws its card only when it is uncovered.
void Spiel::KartenAuslegen()
{
    for (int p = 0; p < ErsterUntererPlatz; ++p) {
        plaetze_[static_cast<std::size_t>(p)].zustand = PlatzZustand::Verdeckt;
    }
    for (int p = ErsterUntererPlatz; p < PlatzAnzahl; ++p) {
        if (const auto karte = karten_.KarteZiehen(random_)) {
            offenLegen(p, *karte);
        }
    }
    talon_ = TalonZustand::Ruecken;
    if (const auto karte = karten_.KarteZiehen(random_)) {
        offeneKarte_ = *karte;
        offenerWert_ = karten_.karte(*karte).Wert;
    }
}

void Spiel::offenLegen(int p, int karte)
{
    Platz& ziel = plaetze_[static_cast<std::size_t>(p)];
    ziel.zustand = PlatzZustand::Offen;
    ziel.karte = karte;
    ziel.wert = karten_.karte(karte).Wert;
}

bool Spiel::platzFrei(int p) const
{
    const auto deckende = deckendePlaetze(p);
    return deckende && platz(deckende->first).zustand == PlatzZustand::Abgeraeumt &&
           platz(deckende->second).zustand == PlatzZustand::Abgeraeumt;
}

// Every freed place is turned before the talon is checked, so a round is never lost
// while a card that fits still lies face down.
void Spiel::KartenAufdecken(Ergebnis& e)
{
    bool aufgedeckt = false;
    for (int p = 0; p < ErsterUntererPlatz; ++p) {
        if (platz(p).zustand == PlatzZustand::Verdeckt && platzFrei(p)) {
            aufgedeckt = PlatzAufdecken(p) || aufgedeckt;
        }
    }
    if (aufgedeckt) {
        TalonPruefen(e);
    }
}

bool Spiel::PlatzAufdecken(int p)
{
    const auto karte = karten_.KarteZiehen(random_);
    if (!karte) {
        return false;
    }
    offenLegen(p, *karte);
    return true;
}

int Spiel::verdeckteAnzahl() const
{
    int anzahl = 0;
    for (const Platz& p : plaetze_) {
        anzahl += p.zustand == PlatzZustand::Verdeckt ? 1 : 0;
    }
    return anzahl;
}

const Platz& Spiel::platz(int nummer) const
{
    if (nummer < 0 || nummer >= PlatzAnzahl) {
        throw std::out_of_range("no card place: " + std::to_string(nummer));
    }
    return plaetze_[static_cast<std::size_t>(nummer)];
}

} // namespace stapelwacht
