#pragma once

#include "cards/core/CardPictures.h"
#include "cards/core/Statistik.h"
#include "kartenberg/rules/Ergebnis.h"
#include "kartenberg/rules/Karten.h"
#include "kartenberg/rules/Layout.h"

#include <array>
#include <optional>
#include <string>

namespace platform {
class RandomSource;
}

namespace kartenberg {

// A triangle place: the shadow before the first deal, a card, or emptied (hidden).
enum class DreieckZustand { Schatten, Karte, Leer };
// A waste place: nothing before its first card, the shadow, the empty card (a King
// taken from waste 2), or a card.
enum class OffenZustand { Nichts, Schatten, LeereKarte, Karte };
enum class TalonZustand { Schatten, Ruecken, Nichts };
// Signal on the empty talon: green, it may be recycled; red, the round is lost.
enum class Kreis { Keiner, Gruen, Rot };
enum class Farbe { Blau, Rot, Schwarz };

// The status line: its text and colour.
struct Statuszeile {
    std::string text;
    Farbe farbe = Farbe::Blau;
};

// The pairs-to-thirteen patience. Each command returns what it did.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& random);

    // The table's start state before the first round.
    void SpielfeldLeeren();

    // Commands of the main window.
    Ergebnis NeuesSpiel();              // new-game command: asks while a round runs
    Ergebnis NeuesSpielBestaetigt();    // yes to that question: the round counts as lost
    Ergebnis Fortsetzen();              // its save reported: the new round; else refused
    Ergebnis NeuesSpielNachEnde();      // yes to the win or loss question: a new round
    Ergebnis KeinNeuesSpiel();          // no to it: the program ends without a question
    Ergebnis BeendenKlicken();          // lblEnde, cmdEnde, Esc, the close box: asks first
    Ergebnis BeendenBestaetigt();       // yes to that question (or the question closed)
    Ergebnis DreieckKlicken(int platz); // imgSpiel(1..28)
    Ergebnis OffenKlicken(int platz);   // imgOffen1 (29), imgOffen2 (30)
    void MarkerKlicken(int platz);      // imgMarkiert(1..28), markoffen1 (29), markoffen2 (30)
    Ergebnis TalonKlicken();            // imgStapel
    // The chooser took a new set: every card is shown in it from now on.
    void KartenbilderSetzen(int neuerKartensatz);

    bool KeinSpiel() const { return keinSpiel_; }
    bool IstMarkiert() const { return istMarkiert_; }
    int MarkWert(int i) const { return markWert_.at(static_cast<std::size_t>(i)); }
    int MarkPosition(int i) const { return markPosition_.at(static_cast<std::size_t>(i)); }
    int AblageAnzahl() const { return ablageAnzahl_; }
    int TalonAnzahl() const { return talonAnzahl_; }
    int TalonDurchgang() const { return talonDurchgang_; }
    int Kartensatz() const { return kartensatz_; }

    // The won and lost counts and their file: the counts read at start-up, a confirmed
    // reset in the statistics window (its save follows), and the save itself, merged with
    // what another running copy saved; a failed write is reported by the window.
    const cards::StatistikZaehler& Statistik() const { return statistik_.zaehler(); }
    void StatistikUebernehmen(const cards::StatistikZaehler& datei)
    {
        statistik_.uebernehmen(datei);
    }
    Ergebnis StatistikZuruecksetzen();
    Ergebnis StatistikSpeichern(const cards::StatistikZugriff& datei);
    const KartenTabelle& Karten() const { return karten_; }
    const cards::CardDraw& Ziehung() const { return karten_.ziehung(); }

    // What the window shows.
    DreieckZustand dreieck(int platz) const;
    OffenZustand offen(int platz) const;
    int karteAuf(int platz) const;              // the card on a place 1 to 30, 0 for none
    int ablageKarte() const { return ablage_; } // 0: the shadow
    TalonZustand talon() const { return talon_; }
    Kreis kreis() const { return kreis_; }
    bool markiert(int platz) const; // the marker of a place 1 to 30 shows
    const Statuszeile& statuszeile() const { return statuszeile_; }
    bool cmdNeuSichtbar() const { return cmdNeuSichtbar_; }
    // Numbers of the three counters; none before the window first shows them.
    int wertAnzeige() const { return markWert_[0]; } // 0: blank
    std::optional<int> ablageAnzeige() const { return ablageAnzeige_; }
    std::optional<int> talonAnzeige() const { return talonAnzeige_; }

    cards::PictureId dreieckBild(int platz) const;
    cards::PictureId offenBild(int platz) const;
    cards::PictureId ablageBild() const;
    cards::PictureId talonBild() const;

    // A place of rows 1 to 6 is free when both places covering it are empty.
    bool frei(int platz) const;

private:
    struct Offen {
        OffenZustand zustand = OffenZustand::Nichts;
        int karte = 0;
    };

    void NeueRundeBeginnen();
    Ergebnis rundeGeben();
    void KartenAuslegen(Ergebnis& e);
    void TalonPruefen(Ergebnis& e);
    void TalonKarteAufdecken();
    void TalonNeuAufdecken();
    void MarkierungAufheben();
    void MarkierungMelden();
    void MarkierungenAusblenden();
    void PaarPruefen(Ergebnis& e);
    void PaarAblegen(Ergebnis& e);
    void KoenigAblegen(int platz, Ergebnis& e);
    bool GewinnPruefen(int platz, Ergebnis& e);
    void aufAblage(int platz);
    void ersteKarteMarkieren(int platz);
    void melden(std::string text, Farbe farbe);
    Offen& offenPlatz(int platz);
    const Offen& offenPlatz(int platz) const;

    platform::RandomSource& random_;
    KartenTabelle karten_;
    cards::Statistik statistik_;
    std::array<DreieckZustand, kDreieckPlaetze + 1> dreieck_{};
    std::array<int, kDreieckPlaetze + 1> dreieckKarte_{};
    std::array<bool, kOffen2 + 1> markiert_{};
    Offen offen1_;
    Offen offen2_;
    int ablage_ = 0;
    TalonZustand talon_ = TalonZustand::Schatten;
    Kreis kreis_ = Kreis::Keiner;
    Statuszeile statuszeile_;
    bool cmdNeuSichtbar_ = true;
    std::optional<int> ablageAnzeige_;
    std::optional<int> talonAnzeige_;

    std::array<int, 2> markWert_{};
    std::array<int, 2> markPosition_{};
    bool istMarkiert_ = false;
    int ablageAnzahl_ = 0;
    int talonAnzahl_ = 0;
    int talonDurchgang_ = 0;
    bool keinSpiel_ = true;
    int kartensatz_ = 1;
    // A King on place 1 won: its click's cancel of the selection follows the new round.
    bool nachRundeAufheben_ = false;
    bool rundeBeendet_ = false;     // won or lost: the question for a new game is due
    bool neueRundeFaellig_ = false; // abandoned and counted: the new round follows its save
};

} // namespace kartenberg
