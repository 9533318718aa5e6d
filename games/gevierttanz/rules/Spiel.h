#pragma once

#include "cards/core/CardDraw.h"
#include "cards/core/CardPictures.h"
#include "cards/core/Statistik.h"
#include "gevierttanz/rules/Ergebnis.h"
#include "gevierttanz/rules/Layout.h"

#include <array>
#include <optional>
#include <vector>

namespace platform {
class RandomSource;
}

namespace gevierttanz {

// What a tableau place or the waste shows: the shadow (before the first deal, or
// waiting for its refill), a card, or nothing (emptied for good).
enum class Zustand { Schatten, Karte, Leer };

// The foundation patience. Each command returns what it did; the refill delay runs by
// the ticks the window hands to Ticken.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& random);

    // Commands of the main window.
    Ergebnis StartKlick();            // deals, or asks first while a game runs
    Ergebnis NeuesSpielBestaetigt();  // yes to that question: counted as lost; the deal follows
    Ergebnis KarteKlicken(int platz); // imgKarte(0..19)
    Ergebnis AblageKlicken();         // imgDazwischen, the waste
    Ergebnis TalonKlicken();          // imgTalon, the stock
    // Timer1: ms have passed; the refill runs once the delay has run out.
    Ergebnis Ticken(int ms);
    // lblEnde, mnuSpiel(3), the close box: the program ends at once; nothing is asked,
    // saved or counted.
    Ergebnis BeendenKlicken() const;
    // The win or loss message has closed: after a loss the waste, which showed its top card
    // meanwhile, empties; the save follows, and then the start is offered again.
    Ergebnis EndeGemeldet();
    // The rest of a step once its save was reported: the deal after an abandoned game, the
    // start prompt after a game's end. Refused when none is due.
    Ergebnis Fortsetzen();
    // The chooser took a new set: every card is shown in it from now on.
    void KartenbilderSetzen(int neuerKartensatz);
    // The statistics file: the values read at start-up, a confirmed reset in the
    // statistics window (its save follows), and the save with the card set, merged with
    // what another running copy saved; a failed write is reported by the window.
    void statistikUebernehmen(const cards::StatistikStand& stand);
    Ergebnis StatistikZuruecksetzen();
    Ergebnis StatistikSpeichern(const cards::StatistikZugriff& datei);

    bool KeinSpiel() const { return keinSpiel_; }
    // The start prompt shows before the first deal and once a game's end was reported.
    bool lblStartSichtbar() const { return startAngeboten_; }
    // The card-picture note shows until the first start click, whatever its answer.
    bool label2Sichtbar() const { return !startGeklickt_; }
    // The caption of cmdStart and mnuSpiel(1).
    const char* startBeschriftung() const;
    int AnzahlGezogen() const { return anzahlGezogen_; }
    int Kartensatz() const { return kartensatz_; }
    const cards::StatistikZaehler& Statistik() const { return statistik_.zaehler(); }
    const cards::CardDraw& Ziehung() const { return karten_; }

    Zustand platz(int platz) const;
    int platzTag(int platz) const; // the card last put on the place
    int fundamentTag(int fundament) const;
    Zustand ablage() const { return ablage_; }
    int ablageTag() const { return ablageTag_; }
    const std::vector<int>& lstKarten() const { return lstKarten_; }
    const std::vector<int>& wartende() const { return wartende_; }
    // Counts as last shown; none before the first deal.
    std::optional<int> lblTalon() const { return lblTalon_; }
    std::optional<int> lblAblage() const { return lblAblage_; }
    // Milliseconds until the refill; 0 when none is pending.
    int nachlegenRest() const { return nachlegenRest_; }
    // Counts every (re)start of the delay, so that the window knows when to start anew.
    int nachlegenStarts() const { return nachlegenStarts_; }
    bool sanduhr() const { return sanduhr_; }

    cards::PictureId platzBild(int platz) const;
    cards::PictureId ablageBild() const;
    cards::PictureId fundamentBild(int fundament) const;
    cards::PictureId talonBild() const;

private:
    struct Platz {
        Zustand zustand = Zustand::Schatten;
        int tag = 0;
    };
    // What the window is still to carry out: a game's end message, the start prompt once
    // that end was saved, or the deal once the abandoned game was saved.
    enum class Folge { Keine, EndeMelden, StartAnbieten, Austeilen };

    void TischVorbereiten();
    void KartenAusteilen(Ergebnis& e);
    Ergebnis austeilen(std::vector<shell::Klang> sounds);
    std::optional<int> KarteZiehen();
    void KarteAblegen(int vorgaenger, int herkunft, Ergebnis& e);
    void Nachlegen(Ergebnis& e);
    void nachlegenStoppen();
    void leereAblageNachZaehlern();
    void AnzeigeAktualisieren(Ergebnis& e);
    void SpielendePruefen(Ergebnis& e);
    bool ZugMoeglich() const;
    bool passt(int karte) const;
    cards::PictureId gesicht(int karte) const;
    Platz& tableau(int platz);
    const Platz& tableau(int platz) const;

    platform::RandomSource& random_;
    cards::CardDraw karten_;
    cards::Statistik statistik_;
    int kartensatz_ = 1;
    bool keinSpiel_ = true;
    bool gegeben_ = false; // a game has been dealt in this run
    bool startGeklickt_ = false;
    bool startAngeboten_ = true;
    int anzahlGezogen_ = 0;
    std::array<Platz, kPlaetze> plaetze_{};
    std::array<int, kFundamente> fundamente_{0, 13, 26, 39};
    Zustand ablage_ = Zustand::Schatten;
    int ablageTag_ = 0;
    std::vector<int> lstKarten_;
    std::vector<int> wartende_;
    std::optional<int> lblTalon_;
    std::optional<int> lblAblage_;
    int nachlegenRest_ = 0;
    int nachlegenStarts_ = 0;
    bool sanduhr_ = false;
    bool ablageLeeren_ = false; // a loss was reported: the waste empties after its message
    Folge folge_ = Folge::Keine;
};

} // namespace gevierttanz
