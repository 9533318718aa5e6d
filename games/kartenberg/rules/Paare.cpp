/*
 * Handles the clicks that select and remove cards. A King goes to the discard pile alone; any
 * other card is marked first and then paired with a second card whose value makes 13 with it.
 * markWert_ and markPosition_ hold the first card at index 0 and the second at 1, while
 * istMarkiert_ and markiert_ tell whether and where a mark shows. A removal that empties place 1
 * wins the round.
 */
#include "kartenberg/rules/Spiel.h"

#include "kartenberg/rules/Texte.h"

#include <string>

namespace kartenberg {

namespace {
constexpr int kKoenig = 13;
constexpr int kSumme = 13;
} // namespace

Ergebnis Spiel::DreieckKlicken(int platz)
{
    Ergebnis e;
    const int n = karteAuf(platz);
    // A click on an emptied place or on a covered card changes nothing.
    if (n == 0 || !frei(platz)) {
        return e;
    }
    const int wert = karten_.karte(n).Wert;
    if (wert == kKoenig) {
        KoenigAblegen(platz, e);
        // After a win, the cancel of the selection waits for the new round (see
        // NeuesSpielNachEnde). Otherwise it runs now, and the status line ends on the no-selection
        // text in black.
        if (e.meldung == Meldung::Gewonnen) {
            nachRundeAufheben_ = true;
        } else {
            MarkierungAufheben();
        }
    } else if (istMarkiert_) {
        if (markiert(platz)) {
            MarkierungAufheben();
        } else {
            markWert_[1] = wert;
            markPosition_[1] = platz;
            PaarPruefen(e);
        }
    } else {
        ersteKarteMarkieren(platz);
        MarkierungMelden();
    }
    return e;
}

Ergebnis Spiel::OffenKlicken(int platz)
{
    Ergebnis e;
    const int n = karteAuf(platz);
    if (n == 0) {
        return e;
    }
    const KartenDaten& karte = karten_.karte(n);
    if (karte.Wert == kKoenig) {
        KoenigAblegen(platz, e);
    } else if (markiert(platz)) {
        MarkierungAufheben();
    } else if (istMarkiert_) {
        markWert_[1] = karte.Wert;
        markPosition_[1] = platz;
        PaarPruefen(e);
    } else {
        ersteKarteMarkieren(platz);
        if (platz == kOffen1) {
            melden(karte.Name + texte::WurdeMarkiertPunkt, Farbe::Blau);
        }
    }
    return e;
}

void Spiel::MarkerKlicken(int platz)
{
    // The order matters: frei would throw for the waste places 29 and 30, so their markers are
    // tested first and always cancel. A triangle marker cancels only over a free place.
    if (platz >= kOffen1 || frei(platz)) {
        MarkierungAufheben();
    }
}

void Spiel::ersteKarteMarkieren(int platz)
{
    markiert_.at(static_cast<std::size_t>(platz)) = true;
    istMarkiert_ = true;
    markPosition_[0] = platz;
    markWert_[0] = karten_.karte(karteAuf(platz)).Wert;
}

void Spiel::MarkierungMelden()
{
    // With nothing marked, the no-selection text keeps the line's current colour.
    if (markWert_[0] == 0) {
        melden(texte::KeineMarkiert, statuszeile_.farbe);
        return;
    }
    statuszeile_.text = karten_.karte(karteAuf(markPosition_[0])).Name + texte::WurdeMarkiert;
}

void Spiel::MarkierungAufheben()
{
    MarkierungenAusblenden();
    markWert_[0] = 0;
    istMarkiert_ = false;
    melden(texte::KeineMarkiert, Farbe::Schwarz);
}

void Spiel::MarkierungenAusblenden()
{
    markiert_.fill(false);
}

void Spiel::PaarPruefen(Ergebnis& e)
{
    // A failed pair keeps the first card marked and forgets only the second. Values 1 and 2 show
    // as "1  + 2  ergibt nicht 13 !" in red.
    if (markWert_[0] + markWert_[1] != kSumme) {
        melden(std::to_string(markWert_[0]) + texte::Plus + std::to_string(markWert_[1]) +
                   texte::NichtDreizehn,
               Farbe::Rot);
        markWert_[1] = 0;
        return;
    }
    PaarAblegen(e);
}

// The win ends the removal at once: the other card of the pair stays where it lies.
void Spiel::PaarAblegen(Ergebnis& e)
{
    std::array<std::string, 2> namen;
    for (std::size_t k = 0; k < 2; ++k) {
        // Each card in turn becomes ablage_, so the discard pile ends up showing the pair's second
        // card.
        const int platz = markPosition_[k];
        namen[k] = karten_.karte(karteAuf(platz)).Name;
        aufAblage(platz);
        if (platz >= kOffen1) {
            offenPlatz(platz).zustand = OffenZustand::Schatten;
        } else if (GewinnPruefen(platz, e)) {
            return;
        }
    }
    ablageAnzahl_ += 2;
    markPosition_ = {0, 0};
    markWert_ = {0, 0};
    ablageAnzeige_ = ablageAnzahl_;
    melden(namen[0] + texte::Und + namen[1] + texte::Abgelegt, Farbe::Blau);
    MarkierungenAusblenden();
    istMarkiert_ = false;
}

void Spiel::KoenigAblegen(int platz, Ergebnis& e)
{
    aufAblage(platz);
    if (platz == kOffen1) {
        offen1_.zustand = OffenZustand::Schatten;
    } else if (platz == kOffen2) {
        // Waste 1 goes back to the shadow; waste 2 shows the empty card.
        offen2_.zustand = OffenZustand::LeereKarte;
    }
    markWert_ = {0, 0};
    ++ablageAnzahl_;
    ablageAnzeige_ = ablageAnzahl_;
    melden(texte::KoenigAbgelegt, Farbe::Blau);
    MarkierungenAusblenden();
    istMarkiert_ = false;
    GewinnPruefen(platz, e);
}

// The card goes onto the discard pile and stays out of every recycle; an emptied
// triangle place is hidden.
void Spiel::aufAblage(int platz)
{
    const int n = karteAuf(platz);
    ablage_ = n;
    karten_.binden(n);
    if (platz <= kDreieckPlaetze) {
        dreieck_[static_cast<std::size_t>(platz)] = DreieckZustand::Leer;
    }
}

bool Spiel::GewinnPruefen(int platz, Ergebnis& e)
{
    // Place 1 is free only when places 2 and 3 are empty, and by the same rule so is every other
    // triangle place, so removing it clears the triangle.
    if (platz != 1) {
        return false;
    }
    statistik_.gewonnen();
    rundeBeendet_ = true;
    e.statistikFaellig = true;
    e.sounds.push_back(shell::Klang::Tada);
    e.meldung = Meldung::Gewonnen;
    return true;
}

} // namespace kartenberg
