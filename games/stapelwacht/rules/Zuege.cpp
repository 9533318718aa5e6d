#include "stapelwacht/rules/Spiel.h"

#include "platform/core/RandomSource.h"

namespace stapelwacht {

bool passtAuf(int wert, int offenerWert)
{
    if (wert == 2) {
        return offenerWert == 3 || offenerWert == 14;
    }
    if (wert == 14) {
        return offenerWert == 13 || offenerWert == 2;
    }
    return offenerWert == wert + 1 || offenerWert == wert - 1;
}

// An emptied place stands off the table and cannot be clicked; every other click
// counts for the card-set lock, even one on a face-down card.
Ergebnis Spiel::KarteKlicken(int p)
{
    Ergebnis e;
    const Platz& geklickt = platz(p);
    if (geklickt.zustand == PlatzZustand::Abgeraeumt) {
        return e;
    }
    zuegeInRunde_ += 1;
    if (geklickt.zustand != PlatzZustand::Offen) {
        return e;
    }
    if (passtAuf(geklickt.wert, offenerWert_)) {
        serie_ += 1;
        karteAblegen(p);
        KartenAufdecken(e);
        if (phase_ == Phase::SpielVorbei) {
            return e;
        }
        PunkteZaehlen();
        StufeGeschafftPruefen(e);
    }
    TalonPruefen(e);
    return e;
}

// The open pile takes the card; the card labels keep their numbers, as the card-set
// change is only allowed before the first click of a round.
void Spiel::karteAblegen(int p)
{
    Platz& gelegt = plaetze_[static_cast<std::size_t>(p)];
    offenerWert_ = gelegt.wert;
    offeneKarte_ = gelegt.karte;
    gelegt.zustand = PlatzZustand::Abgeraeumt;
}

Ergebnis Spiel::TalonKlicken()
{
    const bool fragen = talon_ != TalonZustand::Schatten && phase_ == Phase::RundeLaeuft;
    return fragen && ZugMoeglich() ? frage(Meldung::TalonFrage) : TalonBestaetigt();
}

// An exhausted talon turns nothing; the click still ends the streak.
Ergebnis Spiel::TalonBestaetigt()
{
    Ergebnis e;
    if (talon_ == TalonZustand::Schatten || phase_ != Phase::RundeLaeuft) {
        return e;
    }
    serie_ = 0;
    if (talon_ != TalonZustand::Leer) {
        TalonKarteAufdecken(e);
    }
    return e;
}

void Spiel::TalonKarteAufdecken(Ergebnis& e)
{
    if (const auto karte = karten_.KarteZiehen(random_)) {
        offeneKarte_ = *karte;
        offenerWert_ = karten_.karte(*karte).Wert;
    }
    TalonPruefen(e);
}

// Face-down places hold no card yet, so each one keeps an undrawn card back: the talon
// is exhausted when the drawn cards and the face-down places make 52.
void Spiel::TalonPruefen(Ergebnis& e)
{
    const int gezogen = karten_.anzahlGezogen();
    talonRest_ = cards::CardCount - gezogen;
    const int weg = gezogen + verdeckteAnzahl();
    if (weg >= cards::CardCount) {
        talon_ = TalonZustand::Leer;
    }
    const int imTalon = cards::CardCount - weg;
    anzeigen_.talon = imTalon > 0 ? std::optional<int>(imTalon) : std::nullopt;
    if (weg >= cards::CardCount) {
        RundeVerlorenPruefen(e);
    }
}

bool Spiel::ZugMoeglich() const
{
    for (const Platz& p : plaetze_) {
        if (p.zustand == PlatzZustand::Offen && passtAuf(p.wert, offenerWert_)) {
            return true;
        }
    }
    return false;
}

void Spiel::PunkteZaehlen()
{
    punktestand_ += 100 * serie_;
    anzeigen_.punkte = punktestand_ != 0 ? std::optional<std::int32_t>(punktestand_) : std::nullopt;
}

} // namespace stapelwacht
