// The two counters and the end of a game.
#include "cards/core/CardNumbers.h"
#include "gevierttanz/rules/Spiel.h"

#include <algorithm>

namespace gevierttanz {

void Spiel::AnzeigeAktualisieren(Ergebnis& e)
{
    lblTalon_ = cards::CardCount - anzahlGezogen_;
    lblAblage_ = static_cast<int>(lstKarten_.size());
    if (!keinSpiel_) {
        SpielendePruefen(e);
    }
}

// Decided only once the stock is exhausted: won when a move has emptied a place for good,
// lost when no card fits a foundation any more.
void Spiel::SpielendePruefen(Ergebnis& e)
{
    if (anzahlGezogen_ < cards::CardCount) {
        return;
    }
    const auto leer = std::count_if(plaetze_.begin(), plaetze_.end(),
                                    [](const Platz& p) { return p.zustand == Zustand::Leer; });
    if (leer == 1) {
        nachlegenStoppen();
        e.sounds.push_back(shell::Klang::Tada);
        e.meldung = Meldung::Gewonnen;
        statistik_.gewonnen();
    } else if (!ZugMoeglich()) {
        nachlegenStoppen();
        e.sounds.push_back(shell::Klang::Fehler);
        e.meldung = Meldung::Verloren;
        ablageLeeren_ = true;
        statistik_.verloren();
    } else {
        return;
    }
    keinSpiel_ = true;
    folge_ = Folge::EndeMelden;
}

// Refused unless a game's end was reported and its message has not closed yet.
Ergebnis Spiel::EndeGemeldet()
{
    Ergebnis e;
    if (folge_ != Folge::EndeMelden) {
        return e;
    }
    if (ablageLeeren_) {
        ablageLeeren_ = false;
        ablage_ = Zustand::Leer;
    }
    folge_ = Folge::StartAnbieten;
    e.statistikFaellig = true;
    e.fortsetzungFaellig = true;
    return e;
}

bool Spiel::ZugMoeglich() const
{
    for (const Platz& p : plaetze_) {
        if (p.zustand != Zustand::Leer && passt(p.tag)) {
            return true;
        }
    }
    return !lstKarten_.empty() && passt(lstKarten_.back());
}

} // namespace gevierttanz
