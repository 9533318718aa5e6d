/*
 * Runs the rounds and answers the window's queries. Each command returns an Ergebnis naming the
 * sounds, the question or message, the save and any follow-up the window must act on. A new-game
 * request during a round only asks; the confirmed answer counts a loss and sets neueRundeFaellig_,
 * and Fortsetzen deals once the save has been reported. A round ended by a win or a loss sets
 * rundeBeendet_, which gates the answers to the new-game question. The picture getters turn the
 * place states into pictures of the current card set.
 */
#include "kartenberg/rules/Spiel.h"

#include "kartenberg/rules/Texte.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kartenberg {

// random_ is held as a reference, so the source must outlive the game.
Spiel::Spiel(platform::RandomSource& random) : random_(random)
{
    SpielfeldLeeren();
}

void Spiel::SpielfeldLeeren()
{
    dreieck_.fill(DreieckZustand::Schatten);
    dreieckKarte_.fill(0);
    markiert_.fill(false);
    ablage_ = 0;
    talon_ = TalonZustand::Schatten;
    offen1_ = {};
    offen2_ = {};
    melden(texte::KlickenSieAufNeu, Farbe::Blau);
    cmdNeuSichtbar_ = true;
}

Ergebnis Spiel::NeuesSpiel()
{
    // keinSpiel_ holds until the first deal, so the first request deals without a question.
    if (!keinSpiel_) {
        Ergebnis e;
        e.sounds.push_back(shell::Klang::Frage);
        e.meldung = Meldung::NeuesSpielFrage;
        return e;
    }
    return rundeGeben();
}

// The abandoned round counts as lost and is saved; the new round follows once the save
// has been reported.
Ergebnis Spiel::NeuesSpielBestaetigt()
{
    statistik_.verloren();
    neueRundeFaellig_ = true;
    Ergebnis e;
    e.statistikFaellig = true;
    e.fortsetzungFaellig = true;
    return e;
}

Ergebnis Spiel::Fortsetzen()
{
    if (!neueRundeFaellig_) {
        return {};
    }
    return rundeGeben();
}

Ergebnis Spiel::rundeGeben()
{
    NeueRundeBeginnen();
    keinSpiel_ = false;
    Ergebnis e;
    e.startpfeilStoppen = true;
    return e;
}

// Refused unless a round has just been won or lost.
Ergebnis Spiel::NeuesSpielNachEnde()
{
    if (!rundeBeendet_) {
        return {};
    }
    // Read before dealing, since NeueRundeBeginnen clears the flag. The cancel then runs on the
    // new table, so the status line shows the no-selection text instead of the new-game text.
    const bool aufheben = nachRundeAufheben_;
    Ergebnis e = rundeGeben();
    if (aufheben) {
        MarkierungAufheben();
    }
    return e;
}

Ergebnis Spiel::KeinNeuesSpiel()
{
    // Declining after a win or a loss ends the program without the quit question; at any other
    // time the answer is ignored.
    return rundeBeendet_ ? BeendenBestaetigt() : Ergebnis{};
}

Ergebnis Spiel::BeendenKlicken()
{
    Ergebnis e;
    e.sounds.push_back(shell::Klang::Frage);
    e.meldung = Meldung::BeendenFrage;
    return e;
}

Ergebnis Spiel::BeendenBestaetigt()
{
    Ergebnis e;
    e.programmEnde = true;
    return e;
}

Ergebnis Spiel::StatistikZuruecksetzen()
{
    statistik_.zuruecksetzen();
    Ergebnis e;
    e.statistikFaellig = true;
    return e;
}

Ergebnis Spiel::StatistikSpeichern(const cards::StatistikZugriff& datei)
{
    Ergebnis e;
    // A failed write adds the error sound and message; a successful one returns an empty result.
    if (!statistik_.zusammenfuehrenUndSchreiben(datei)) {
        e.sounds.push_back(shell::Klang::Fehler);
        e.meldung = Meldung::SchreibFehler;
    }
    return e;
}

// The selection is cleared too (the value display blanks), so a new round never shows
// the value of a card of the last one.
void Spiel::NeueRundeBeginnen()
{
    talonDurchgang_ = 0;
    ablage_ = 0;
    talon_ = TalonZustand::Ruecken;
    cmdNeuSichtbar_ = false;
    ablageAnzahl_ = 0;
    ablageAnzeige_ = 0;
    kreis_ = Kreis::Keiner;
    melden(texte::NeuesSpiel, Farbe::Blau);
    offen1_ = {OffenZustand::Schatten, 0};
    offen2_ = {OffenZustand::Schatten, 0};
    markiert_.fill(false);
    istMarkiert_ = false;
    markWert_ = {0, 0};
    markPosition_ = {0, 0};
    nachRundeAufheben_ = false;
    rundeBeendet_ = false;
    neueRundeFaellig_ = false;
    // Every card becomes undrawn and unbound before the deal. The deal's result is dropped: with
    // 28 of 52 cards drawn, the talon holds 24, so TalonPruefen reports nothing.
    karten_.KartenZuruecksetzen();
    Ergebnis nichts;
    KartenAuslegen(nichts);
}

void Spiel::KartenAuslegen(Ergebnis& e)
{
    for (int i = 1; i <= kDreieckPlaetze; ++i) {
        const int n = karten_.KarteZiehen(random_);
        dreieck_[static_cast<std::size_t>(i)] = DreieckZustand::Karte;
        dreieckKarte_[static_cast<std::size_t>(i)] = n;
        // Binding keeps the triangle's cards out of every talon recycle.
        karten_.binden(n);
    }
    TalonPruefen(e);
}

void Spiel::KartenbilderSetzen(int neuerKartensatz)
{
    // A set number the card library rejects leaves the current set in place.
    if (cards::isCardSet(neuerKartensatz)) {
        kartensatz_ = neuerKartensatz;
    }
}

void Spiel::melden(std::string text, Farbe farbe)
{
    statuszeile_ = {std::move(text), farbe};
}

DreieckZustand Spiel::dreieck(int platz) const
{
    if (platz < 1 || platz > kDreieckPlaetze) {
        throw std::out_of_range("no triangle place: " + std::to_string(platz));
    }
    return dreieck_[static_cast<std::size_t>(platz)];
}

Spiel::Offen& Spiel::offenPlatz(int platz)
{
    // Delegates to the const overload so that the place check lives in one spot.
    return const_cast<Offen&>(std::as_const(*this).offenPlatz(platz));
}

const Spiel::Offen& Spiel::offenPlatz(int platz) const
{
    if (platz == kOffen1) {
        return offen1_;
    }
    if (platz == kOffen2) {
        return offen2_;
    }
    throw std::out_of_range("no waste place: " + std::to_string(platz));
}

OffenZustand Spiel::offen(int platz) const
{
    return offenPlatz(platz).zustand;
}

int Spiel::karteAuf(int platz) const
{
    // Places 29 and above go to offenPlatz, which throws beyond 30. A waste place showing no card,
    // and a triangle place that is shadowed or emptied, both give 0.
    if (platz >= kOffen1) {
        const Offen& o = offenPlatz(platz);
        return o.zustand == OffenZustand::Karte ? o.karte : 0;
    }
    return dreieck(platz) == DreieckZustand::Karte ? dreieckKarte_[static_cast<std::size_t>(platz)]
                                                   : 0;
}

bool Spiel::markiert(int platz) const
{
    return markiert_.at(static_cast<std::size_t>(platz));
}

bool Spiel::frei(int platz) const
{
    // Row 7 has no covering places ({0, 0}) and is always free; place 5 becomes free once 8 and 9
    // are empty. Places outside 1 to 28 throw.
    const Deckende d = deckendePlaetze(platz);
    if (d.links == 0) {
        return true;
    }
    return dreieck(d.links) == DreieckZustand::Leer && dreieck(d.rechts) == DreieckZustand::Leer;
}

cards::PictureId Spiel::dreieckBild(int platz) const
{
    switch (dreieck(platz)) {
    case DreieckZustand::Schatten:
        return cards::PictureId::shadow();
    case DreieckZustand::Karte:
        return cards::PictureId::face(kartensatz_, karteAuf(platz));
    case DreieckZustand::Leer:
        break;
    }
    return cards::PictureId::empty();
}

cards::PictureId Spiel::offenBild(int platz) const
{
    switch (offen(platz)) {
    case OffenZustand::Nichts:
        return cards::PictureId::empty();
    case OffenZustand::Schatten:
        return cards::PictureId::shadow();
    case OffenZustand::LeereKarte:
        return cards::PictureId::emptyCard();
    case OffenZustand::Karte:
        break;
    }
    return cards::PictureId::face(kartensatz_, karteAuf(platz));
}

cards::PictureId Spiel::ablageBild() const
{
    return ablage_ == 0 ? cards::PictureId::shadow() : cards::PictureId::face(kartensatz_, ablage_);
}

cards::PictureId Spiel::talonBild() const
{
    switch (talon_) {
    case TalonZustand::Schatten:
        return cards::PictureId::shadow();
    case TalonZustand::Ruecken:
        return cards::PictureId::back(kartensatz_);
    case TalonZustand::Nichts:
        break;
    }
    return cards::PictureId::empty();
}

} // namespace kartenberg
