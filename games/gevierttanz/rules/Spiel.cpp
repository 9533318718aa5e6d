// The table's state, the deal and the start click, and the pictures of the places.
#include "gevierttanz/rules/Spiel.h"

#include "cards/core/CardNumbers.h"
#include "gevierttanz/rules/Texte.h"

#include <stdexcept>

namespace gevierttanz {

Spiel::Spiel(platform::RandomSource& random) : random_(random) {}

void Spiel::statistikUebernehmen(const cards::StatistikStand& stand)
{
    statistik_.uebernehmen(stand.zaehler);
    kartensatz_ = cards::isCardSet(stand.Kartensatz) ? stand.Kartensatz : 1;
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
    if (!statistik_.zusammenfuehrenUndSchreiben(datei, kartensatz_)) {
        e.sounds.push_back(shell::Klang::Fehler);
        e.meldung = Meldung::SchreibFehler;
    }
    return e;
}

void Spiel::KartenbilderSetzen(int neuerKartensatz)
{
    if (cards::isCardSet(neuerKartensatz)) {
        kartensatz_ = neuerKartensatz;
    }
}

// While a game runs the player is asked first; otherwise the cards are dealt at once.
Ergebnis Spiel::StartKlick()
{
    startGeklickt_ = true;
    if (!keinSpiel_) {
        Ergebnis e;
        e.sounds.push_back(shell::Klang::Frage);
        e.meldung = Meldung::NeuesSpielFrage;
        return e;
    }
    return austeilen({});
}

// The running game counts as lost once and is saved; the deal follows once the save has
// been reported. A game that has ended while the question was open has been counted
// already and is dealt at once.
Ergebnis Spiel::NeuesSpielBestaetigt()
{
    if (keinSpiel_) {
        return austeilen({});
    }
    statistik_.verloren();
    folge_ = Folge::Austeilen;
    Ergebnis e;
    e.statistikFaellig = true;
    e.fortsetzungFaellig = true;
    return e;
}

Ergebnis Spiel::Fortsetzen()
{
    if (folge_ == Folge::Austeilen) {
        return austeilen({});
    }
    Ergebnis e;
    if (folge_ == Folge::StartAnbieten) {
        folge_ = Folge::Keine;
        startAngeboten_ = true;
        e.startpfeilStarten = true;
    }
    return e;
}

// A refill still pending from the abandoned game is dropped before the deal.
Ergebnis Spiel::austeilen(std::vector<shell::Klang> sounds)
{
    Ergebnis e;
    e.sounds = std::move(sounds);
    e.sounds.push_back(shell::Klang::Whoosh);
    nachlegenStoppen();
    karten_.KartenZuruecksetzen();
    TischVorbereiten();
    KartenAusteilen(e);
    keinSpiel_ = false;
    gegeben_ = true;
    startAngeboten_ = false;
    folge_ = Folge::Keine;
    e.startpfeilStoppen = true;
    return e;
}

Ergebnis Spiel::BeendenKlicken() const
{
    Ergebnis e;
    e.programmEnde = true;
    return e;
}

const char* Spiel::startBeschriftung() const
{
    return gegeben_ ? texte::NeuesSpiel : texte::SpielBeginnen;
}

void Spiel::TischVorbereiten()
{
    for (int s = 0; s < kFundamente; ++s) {
        karten_.markieren(cards::SuitSize * (s + 1));
        fundamente_[static_cast<std::size_t>(s)] = cards::SuitSize * s;
    }
    for (Platz& p : plaetze_) {
        p = Platz{};
    }
    ablage_ = Zustand::Schatten;
    ablageLeeren_ = false;
}

// Twenty cards into the tableau and one onto the waste: 25 drawn, 27 left in the stock.
void Spiel::KartenAusteilen(Ergebnis& e)
{
    lstKarten_.clear();
    for (Platz& p : plaetze_) {
        p.tag = *KarteZiehen();
        p.zustand = Zustand::Karte;
    }
    const int karte = *KarteZiehen();
    ablage_ = Zustand::Karte;
    ablageTag_ = karte;
    lstKarten_.push_back(karte);
    AnzeigeAktualisieren(e);
}

std::optional<int> Spiel::KarteZiehen()
{
    const std::optional<int> karte = karten_.KarteZiehen(random_);
    anzahlGezogen_ = karten_.anzahlGezogen();
    return karte;
}

Zustand Spiel::platz(int platz) const
{
    return tableau(platz).zustand;
}

int Spiel::platzTag(int platz) const
{
    return tableau(platz).tag;
}

int Spiel::fundamentTag(int fundament) const
{
    return fundamente_.at(static_cast<std::size_t>(fundament));
}

Spiel::Platz& Spiel::tableau(int platz)
{
    return plaetze_.at(static_cast<std::size_t>(platz));
}

const Spiel::Platz& Spiel::tableau(int platz) const
{
    return plaetze_.at(static_cast<std::size_t>(platz));
}

cards::PictureId Spiel::gesicht(int karte) const
{
    return cards::PictureId::face(kartensatz_, karte);
}

namespace {

cards::PictureId leerBild(Zustand zustand)
{
    return zustand == Zustand::Leer ? cards::PictureId::empty() : cards::PictureId::shadow();
}

} // namespace

cards::PictureId Spiel::platzBild(int platz) const
{
    const Platz& p = tableau(platz);
    return p.zustand == Zustand::Karte ? gesicht(p.tag) : leerBild(p.zustand);
}

cards::PictureId Spiel::ablageBild() const
{
    return ablage_ == Zustand::Karte ? gesicht(ablageTag_) : leerBild(ablage_);
}

// A foundation shows its ace until its Zwei arrives, then its highest card.
cards::PictureId Spiel::fundamentBild(int fundament) const
{
    const int tag = fundamentTag(fundament);
    return gesicht(tag % cards::SuitSize == 0 ? tag + cards::SuitSize : tag);
}

cards::PictureId Spiel::talonBild() const
{
    return anzahlGezogen_ < cards::CardCount ? cards::PictureId::back(kartensatz_)
                                             : cards::PictureId::empty();
}

} // namespace gevierttanz
