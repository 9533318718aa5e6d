/*
 * Turns talon cards onto the two waste places and watches the talon run out. The first two times
 * it is empty, a green circle allows a recycle; the third time marks the round lost and counts the
 * loss.
 */
#include "kartenberg/rules/Spiel.h"

#include "cards/core/CardNumbers.h"
#include "kartenberg/rules/Texte.h"

namespace kartenberg {

namespace {
constexpr int kDurchgaenge = 3;
}

// Before the first round there is no talon to play: the click changes nothing, so no
// loss can be counted without a game.
Ergebnis Spiel::TalonKlicken()
{
    Ergebnis e;
    if (keinSpiel_ || kreis_ == Kreis::Rot) {
        return e;
    }
    if (kreis_ == Kreis::Gruen) {
        TalonNeuAufdecken();
    } else {
        TalonKarteAufdecken();
    }
    // Every talon click drops the selection and blanks the value display.
    MarkierungenAusblenden();
    istMarkiert_ = false;
    markWert_ = {0, 0};
    TalonPruefen(e);
    return e;
}

void Spiel::TalonPruefen(Ergebnis& e)
{
    talonAnzahl_ = cards::CardCount - karten_.anzahlGezogen();
    talonAnzeige_ = talonAnzahl_;
    if (talonAnzahl_ != 0) {
        return;
    }
    // Pass counts 1 and 2 show green. The 24th click of the third pass makes the count 3, which
    // turns the circle red and loses the round.
    ++talonDurchgang_;
    talon_ = TalonZustand::Nichts;
    if (talonDurchgang_ < kDurchgaenge) {
        kreis_ = Kreis::Gruen;
        return;
    }
    kreis_ = Kreis::Rot;
    cmdNeuSichtbar_ = true;
    statuszeile_.farbe = Farbe::Rot;
    statistik_.verloren();
    rundeBeendet_ = true;
    e.statistikFaellig = true;
    e.sounds.push_back(shell::Klang::Fehler);
    e.meldung = Meldung::Verloren;
}

void Spiel::TalonKarteAufdecken()
{
    const int n = karten_.KarteZiehen(random_);
    // The newest card lies on waste 1; the card before it moves to waste 2, replacing whatever lay
    // there.
    if (offen1_.zustand != OffenZustand::Karte) {
        offen1_ = {OffenZustand::Karte, n};
    } else {
        offen2_ = offen1_;
        offen1_ = {OffenZustand::Karte, n};
    }
    melden(karten_.karte(n).Name + texte::NeuAufgedeckt, Farbe::Blau);
}

void Spiel::TalonNeuAufdecken()
{
    offen1_.zustand = OffenZustand::Schatten;
    offen2_.zustand = OffenZustand::Schatten;
    // The waste cards are not bound, so they return to the talon as well.
    karten_.UngebundeneZuruecklegen();
    talonAnzahl_ = cards::CardCount - karten_.anzahlGezogen();
    kreis_ = Kreis::Keiner;
    talon_ = TalonZustand::Ruecken;
}

} // namespace kartenberg
