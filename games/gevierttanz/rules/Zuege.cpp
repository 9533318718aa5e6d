// Moves to the foundations, the stock and the refill of emptied places.
#include "cards/core/CardNumbers.h"
#include "gevierttanz/rules/Spiel.h"

#include <algorithm>

namespace gevierttanz {

Ergebnis Spiel::KarteKlicken(int platz)
{
    Ergebnis e;
    if (tableau(platz).zustand == Zustand::Karte) {
        KarteAblegen(tableau(platz).tag - 1, platz, e);
        AnzeigeAktualisieren(e);
    }
    return e;
}

Ergebnis Spiel::AblageKlicken()
{
    Ergebnis e;
    if (ablage_ == Zustand::Karte) {
        KarteAblegen(ablageTag_ - 1, kAblage, e);
        AnzeigeAktualisieren(e);
    }
    return e;
}

// One card onto the waste. Drawing the last card while places wait for their refill
// refills them at once, so the end test never judges a place that still waits.
Ergebnis Spiel::TalonKlicken()
{
    Ergebnis e;
    if (keinSpiel_ || anzahlGezogen_ >= cards::CardCount) {
        return e;
    }
    const std::optional<int> karte = KarteZiehen();
    if (!karte) {
        return e;
    }
    ablage_ = Zustand::Karte;
    ablageTag_ = *karte;
    lstKarten_.push_back(*karte);
    e.sounds.push_back(shell::Klang::Blip);
    if (anzahlGezogen_ >= cards::CardCount && !wartende_.empty()) {
        Nachlegen(e);
    } else {
        AnzeigeAktualisieren(e);
    }
    sanduhr_ = false;
    return e;
}

Ergebnis Spiel::Ticken(int ms)
{
    Ergebnis e;
    if (nachlegenRest_ <= 0) {
        return e;
    }
    nachlegenRest_ -= ms;
    if (nachlegenRest_ <= 0) {
        Nachlegen(e);
    }
    return e;
}

bool Spiel::passt(int karte) const
{
    return std::find(fundamente_.begin(), fundamente_.end(), karte - 1) != fundamente_.end();
}

// The card after vorgaenger goes onto the foundation that ends with vorgaenger, if any.
void Spiel::KarteAblegen(int vorgaenger, int herkunft, Ergebnis& e)
{
    const auto ziel = std::find(fundamente_.begin(), fundamente_.end(), vorgaenger);
    if (ziel != fundamente_.end()) {
        e.sounds.push_back(shell::Klang::Blip);
        *ziel = vorgaenger + 1;
        if (herkunft < kAblage) {
            const bool nichtsMehr = lblTalon_ == 0 && lblAblage_ == 0;
            tableau(herkunft).zustand = nichtsMehr ? Zustand::Leer : Zustand::Schatten;
            wartende_.push_back(herkunft);
            if (anzahlGezogen_ >= cards::CardCount) {
                Nachlegen(e);
            } else {
                nachlegenRest_ = kVerzoegerung;
                ++nachlegenStarts_;
                sanduhr_ = true;
            }
        } else {
            lstKarten_.pop_back();
            ablage_ = Zustand::Leer;
            if (!lstKarten_.empty()) {
                ablage_ = Zustand::Karte;
                ablageTag_ = lstKarten_.back();
            }
        }
    }
    leereAblageNachZaehlern();
}

// Every waiting place takes the waste's top card, else a card drawn from the stock; with
// neither it stays as it is.
void Spiel::Nachlegen(Ergebnis& e)
{
    for (int p : wartende_) {
        Platz& platz = tableau(p);
        if (!lstKarten_.empty()) {
            platz = {Zustand::Karte, lstKarten_.back()};
            lstKarten_.pop_back();
            ablage_ = lstKarten_.empty() ? Zustand::Leer : Zustand::Karte;
            if (!lstKarten_.empty()) {
                ablageTag_ = lstKarten_.back();
            }
        } else if (const std::optional<int> karte = KarteZiehen()) {
            platz = {Zustand::Karte, *karte};
        }
    }
    wartende_.clear();
    AnzeigeAktualisieren(e);
    leereAblageNachZaehlern();
    nachlegenStoppen();
}

void Spiel::nachlegenStoppen()
{
    wartende_.clear();
    nachlegenRest_ = 0;
    sanduhr_ = false;
}

// An empty waste shows the shadow while the stock holds cards, else nothing; the counts
// are those last shown.
void Spiel::leereAblageNachZaehlern()
{
    if (lblAblage_ != 0) {
        return;
    }
    if (lblTalon_ != 0) {
        ablage_ = Zustand::Schatten;
    } else {
        ablage_ = Zustand::Leer;
    }
}

} // namespace gevierttanz
