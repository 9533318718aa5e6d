#pragma once

#include "cards/core/CardPictures.h"
#include "cards/core/CardTable.h"
#include "stapelwacht/rules/Auslage.h"
#include "stapelwacht/rules/Ergebnis.h"

#include <array>
#include <cstdint>
#include <optional>

namespace platform {
class RandomSource;
}

namespace stapelwacht {

enum class PlatzZustand { Schatten, Verdeckt, Offen, Abgeraeumt };

struct Platz {
    PlatzZustand zustand = PlatzZustand::Schatten;
    int karte = 0; // the card the place received, 1 to 52
    int wert = 0;  // its value 2 to 14; an emptied place keeps the last one
};

enum class TalonZustand { Schatten, Ruecken, Leer };

// KeinSpiel: a new game waits for its first deal. ZwischenRunden: the next round is
// offered. SpielVorbei: the third round was lost; the window runs the best-list check.
enum class Phase { KeinSpiel, RundeLaeuft, ZwischenRunden, SpielVorbei };

// The numbers the window shows; none means blank.
struct Anzeigen {
    std::optional<int> runde;     // "Aktuelle Spielrunde", set when a round starts
    std::optional<int> maxRunden; // "Anzahl der max. Spielrunden", likewise
    std::optional<int> talon;     // cards left in the talon
    std::optional<std::int32_t> punkte;
};

// A card fits onto the open card when its value is one higher or lower on the ring
// 2, 3, ..., 13, 14 (As), 2.
bool passtAuf(int wert, int offenerWert);

// Gives the card table this game's values: Zwei 2 up to König 13 and As 14.
void AssHochSetzen(cards::CardTable& karten);

// The three-peak patience: its table, rounds and score. Each command returns an Ergebnis.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& random);

    // Commands of the main window.
    Ergebnis KarteKlicken(int platz); // click of imgKarte(platz)
    Ergebnis TalonKlicken();          // imgTalon: may ask first
    Ergebnis TalonBestaetigt();       // yes to the talon question
    Ergebnis RundeStarten();          // start button: deal a round
    Ergebnis NeuesSpielKlicken();     // lblNeu
    Ergebnis NeuesSpielBestaetigt();  // yes to the new-game question
    Ergebnis KartenbilderKlicken();   // mnuKartenbilder
    Ergebnis BeendenKlicken();        // any close of the main window: asks first
    Ergebnis BeendenBestaetigt();     // yes to the quit question, no to the game-end one
    Ergebnis NeuesSpielNachEnde();    // yes to the game-end question, or closed
    // The chooser took a new set.
    void KartenbilderSetzen(int neuerKartensatz);

    void AnzeigenLoeschen();
    // The set read from the setting file at start; outside 1 to 3 counts as 1.
    void KartensatzUebernehmen(int satz);

    std::int32_t Punktestand() const { return punktestand_; }
    int Serie() const { return serie_; }
    int Spielrunde() const { return spielrunde_; }
    int MaxSpielrunden() const { return maxSpielrunden_; }
    int RundenZaehler() const { return rundenZaehler_; }
    int TalonRest() const { return talonRest_; }
    int ZuegeInRunde() const { return zuegeInRunde_; }
    bool SpielLaeuft() const { return spielLaeuft_; }
    int Kartensatz() const { return kartensatz_; }
    int NeuerKartensatz() const { return neuerKartensatz_; }

    Phase phase() const { return phase_; }
    // The round just ended by emptying the layout (the congratulation labels).
    bool stufeGeschafft() const { return stufeGeschafft_; }
    // A round has ended since the program started: the game menu offers the next level.
    bool naechsteRundeAngeboten() const { return naechsteRundeAngeboten_; }
    bool KartenbilderWaehlbar() const { return zuegeInRunde_ < 1; }
    // A round has been dealt since the start, so a new set goes into the setting file;
    // before, the shadows stand and the file keeps its value.
    bool RundeAusgeteilt() const { return platz(0).zustand != PlatzZustand::Schatten; }
    // The captions of the state: the start button, the game menu's start entry, and the
    // two labels beside the next-level offer ("" leaves them blank).
    const char* cmdNeuText() const;
    const char* mnuSpielNeuText() const;
    const char* lblInfo1Text() const;
    const char* lblInfo2Text() const;
    bool ZugMoeglich() const;

    const Platz& platz(int nummer) const;
    int offeneKarte() const { return offeneKarte_; }
    int offenerWert() const { return offenerWert_; }
    TalonZustand talonZustand() const { return talon_; }
    const Anzeigen& anzeigen() const { return anzeigen_; }
    const cards::CardTable& Karten() const { return karten_; }

    cards::PictureId platzBild(int nummer) const;
    cards::PictureId ablageBild() const;
    cards::PictureId talonBild() const;
    // Emptied places stand off the table until the next deal.
    TwipPunkt platzPosition(int nummer, int platzBreite = PlatzBreite) const;

private:
    void NeuesSpielVorbereiten();
    void KartenAuslegen();
    void KartenAufdecken(Ergebnis& e);
    bool PlatzAufdecken(int p);
    void TalonKarteAufdecken(Ergebnis& e);
    void TalonPruefen(Ergebnis& e);
    void PunkteZaehlen();
    void StufeGeschafftPruefen(Ergebnis& e);
    void RundeVerlorenPruefen(Ergebnis& e);
    void NaechsteRundeAnbieten();
    void karteAblegen(int p);
    void offenLegen(int p, int karte);
    bool platzFrei(int p) const;
    int verdeckteAnzahl() const;

    platform::RandomSource& random_;
    cards::CardTable karten_;
    std::array<Platz, PlatzAnzahl> plaetze_{};
    int offeneKarte_ = 0;
    int offenerWert_ = 0;
    TalonZustand talon_ = TalonZustand::Schatten;
    Phase phase_ = Phase::KeinSpiel;
    Anzeigen anzeigen_;

    std::int32_t punktestand_ = 0;
    int serie_ = 0;
    int spielrunde_ = 1;
    int maxSpielrunden_ = 3;
    int rundenZaehler_ = 0;
    int talonRest_ = 0;
    int zuegeInRunde_ = 0;
    bool spielLaeuft_ = false;
    int kartensatz_ = 1;
    int neuerKartensatz_ = 0;
    bool stufeGeschafft_ = false;
    bool naechsteRundeAngeboten_ = false;
};

} // namespace stapelwacht
