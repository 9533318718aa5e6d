#include "stapelwacht/rules/Spiel.h"

#include "platform/core/RandomSource.h"

#include <stdexcept>
#include <string>

namespace stapelwacht {

void AssHochSetzen(cards::CardTable& karten)
{
    for (int card = 1; card <= cards::CardCount; ++card) {
        karten.setWert(card, static_cast<int>(cards::rankOf(card)) + 1);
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
    phase_ = Phase::Idle;
}

void Spiel::AnzeigenLoeschen()
{
    displays_ = Displays{};
}

void Spiel::setKartensatz(int satz)
{
    kartensatz_ = cards::isCardSet(satz) ? satz : 1;
}

Ergebnis Spiel::RundeStarten()
{
    Ergebnis out;
    if (phase_ == Phase::RoundRunning) {
        return out;
    }
    out.sounds.push_back(shell::Klang::Whoosh);
    spielLaeuft_ = true;
    rundenZaehler_ += 1;
    karten_.KartenZuruecksetzen();
    KartenAuslegen();
    zuegeInRunde_ = 0;
    phase_ = Phase::RoundRunning;
    stufeGeschafft_ = false;
    TalonPruefen(out);
    displays_.round = rundenZaehler_;
    displays_.maxRounds = maxSpielrunden_;
    return out;
}

Ergebnis Spiel::NeuesSpielKlicken()
{
    if (!spielLaeuft_) {
        return RundeStarten();
    }
    Ergebnis out;
    out.sounds.push_back(shell::Klang::Frage);
    out.meldung = Meldung::NeuesSpielFrage;
    return out;
}

Ergebnis Spiel::NeuesSpielBestaetigt()
{
    NeuesSpielVorbereiten();
    AnzeigenLoeschen();
    return RundeStarten();
}

// Rows 1 to 3 face down without a card yet, row 4 face up, then the talon and the
// open card. A face-down place draws its card only when it is uncovered.
void Spiel::KartenAuslegen()
{
    for (int p = 0; p < FirstBottomPlace; ++p) {
        places_[static_cast<std::size_t>(p)].state = PlaceState::FaceDown;
    }
    for (int p = FirstBottomPlace; p < PlaceCount; ++p) {
        if (const auto card = karten_.KarteZiehen(random_)) {
            turnFaceUp(p, *card);
        }
    }
    talon_ = TalonState::Back;
    if (const auto card = karten_.KarteZiehen(random_)) {
        openCard_ = *card;
        openValue_ = karten_.karte(*card).Wert;
    }
}

void Spiel::turnFaceUp(int p, int card)
{
    Place& place = places_[static_cast<std::size_t>(p)];
    place.state = PlaceState::FaceUp;
    place.card = card;
    place.value = karten_.karte(card).Wert;
}

bool Spiel::coveredPlaceIsFree(int p) const
{
    const auto covering = coveringPlaces(p);
    return covering && place(covering->first).state == PlaceState::Emptied &&
           place(covering->second).state == PlaceState::Emptied;
}

// Every freed place is turned before the talon is checked, so a round is never lost
// while a card that fits still lies face down.
void Spiel::KartenAufdecken(Ergebnis& out)
{
    bool uncovered = false;
    for (int p = 0; p < FirstBottomPlace; ++p) {
        if (place(p).state == PlaceState::FaceDown && coveredPlaceIsFree(p)) {
            uncovered = PlatzAufdecken(p) || uncovered;
        }
    }
    if (uncovered) {
        TalonPruefen(out);
    }
}

bool Spiel::PlatzAufdecken(int p)
{
    const auto card = karten_.KarteZiehen(random_);
    if (!card) {
        return false;
    }
    turnFaceUp(p, *card);
    return true;
}

int Spiel::faceDownCount() const
{
    int count = 0;
    for (const Place& p : places_) {
        count += p.state == PlaceState::FaceDown ? 1 : 0;
    }
    return count;
}

const Place& Spiel::place(int index) const
{
    if (index < 0 || index >= PlaceCount) {
        throw std::out_of_range("no card place: " + std::to_string(index));
    }
    return places_[static_cast<std::size_t>(index)];
}

} // namespace stapelwacht
