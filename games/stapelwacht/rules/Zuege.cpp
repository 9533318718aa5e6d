#include "stapelwacht/rules/Spiel.h"

#include "platform/core/RandomSource.h"

namespace stapelwacht {

bool fitsOnto(int value, int openValue)
{
    if (value == 2) {
        return openValue == 3 || openValue == 14;
    }
    if (value == 14) {
        return openValue == 13 || openValue == 2;
    }
    return openValue == value + 1 || openValue == value - 1;
}

// An emptied place stands off the table and cannot be clicked; every other click
// counts for the card-set lock, even one on a face-down card.
Ergebnis Spiel::KarteKlicken(int p)
{
    Ergebnis out;
    const Place& clicked = place(p);
    if (clicked.state == PlaceState::Emptied) {
        return out;
    }
    zuegeInRunde_ += 1;
    if (clicked.state != PlaceState::FaceUp) {
        return out;
    }
    if (fitsOnto(clicked.value, openValue_)) {
        serie_ += 1;
        karteAblegen(p);
        KartenAufdecken(out);
        if (phase_ == Phase::GameOver) {
            return out;
        }
        PunkteZaehlen();
        StufeGeschafftPruefen(out);
    }
    TalonPruefen(out);
    return out;
}

// The open pile takes the card; the card labels keep their numbers, as the card-set
// change is only allowed before the first click of a round.
void Spiel::karteAblegen(int p)
{
    Place& moved = places_[static_cast<std::size_t>(p)];
    openValue_ = moved.value;
    openCard_ = moved.card;
    moved.state = PlaceState::Emptied;
}

Ergebnis Spiel::TalonKlicken(bool confirmed)
{
    Ergebnis out;
    if (talon_ == TalonState::Shadow || phase_ != Phase::RoundRunning) {
        return out;
    }
    if (!confirmed && ZugMoeglich()) {
        out.sounds.push_back(shell::Klang::Frage);
        out.meldung = Meldung::TalonFrage;
        return out;
    }
    serie_ = 0;
    if (talon_ != TalonState::Empty) {
        TalonKarteAufdecken(out);
    }
    return out;
}

void Spiel::TalonKarteAufdecken(Ergebnis& out)
{
    if (const auto card = karten_.KarteZiehen(random_)) {
        openCard_ = *card;
        openValue_ = karten_.karte(*card).Wert;
    }
    TalonPruefen(out);
}

// Face-down places hold no card yet, so each one keeps an undrawn card back: the talon
// is exhausted when the drawn cards and the face-down places make 52.
void Spiel::TalonPruefen(Ergebnis& out)
{
    const int drawn = karten_.anzahlGezogen();
    talonRest_ = cards::CardCount - drawn;
    const int gone = drawn + faceDownCount();
    if (gone >= cards::CardCount) {
        talon_ = TalonState::Empty;
    }
    const int left = cards::CardCount - gone;
    displays_.talon = left > 0 ? std::optional<int>(left) : std::nullopt;
    if (gone >= cards::CardCount) {
        RundeVerlorenPruefen(out);
    }
}

bool Spiel::ZugMoeglich() const
{
    for (const Place& p : places_) {
        if (p.state == PlaceState::FaceUp && fitsOnto(p.value, openValue_)) {
            return true;
        }
    }
    return false;
}

void Spiel::PunkteZaehlen()
{
    punktestand_ += 100 * serie_;
    displays_.score = punktestand_ != 0 ? std::optional<std::int32_t>(punktestand_) : std::nullopt;
}

} // namespace stapelwacht
