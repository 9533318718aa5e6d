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

enum class PlaceState { Shadow, FaceDown, FaceUp, Emptied };

struct Place {
    PlaceState state = PlaceState::Shadow;
    int card = 0;  // the card the place received, 1 to 52
    int value = 0; // its value 2 to 14; an emptied place keeps the last one
};

enum class TalonState { Shadow, Back, Empty };

// Idle: a new game waits for its first deal. BetweenRounds: the next round is offered.
// GameOver: the third round was lost; the window runs the best-list check.
enum class Phase { Idle, RoundRunning, BetweenRounds, GameOver };

// The numbers the window shows; none means blank.
struct Displays {
    std::optional<int> round;     // "Aktuelle Spielrunde", set when a round starts
    std::optional<int> maxRounds; // "Anzahl der max. Spielrunden", likewise
    std::optional<int> talon;     // cards left in the talon
    std::optional<std::int32_t> score;
};

// A card fits onto the open card when its value is one higher or lower on the ring
// 2, 3, ..., 13, 14 (As), 2.
bool fitsOnto(int value, int openValue);

// Gives the card table this game's values: Zwei 2 up to König 13 and As 14.
void AssHochSetzen(cards::CardTable& karten);

// The three-peak patience: its table, rounds and score. Each command returns an Ergebnis.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& random);

    // Commands of the main window.
    Ergebnis KarteKlicken(int place);              // click of imgKarte(place)
    Ergebnis TalonKlicken(bool confirmed = false); // confirmed: yes to the talon question
    Ergebnis RundeStarten();                       // start button: deal a round
    Ergebnis NeuesSpielKlicken();                  // lblNeu
    Ergebnis NeuesSpielBestaetigt();               // yes to the new-game question
    Ergebnis KartenbilderKlicken();                // mnuKartenbilder
    // The chooser took a new set: true when the setting file is to be written.
    bool KartenbilderSetzen(int neuerKartensatz);

    void NeuesSpielVorbereiten();
    void AnzeigenLoeschen();
    // The set read from the setting file at start; outside 1 to 3 counts as 1.
    void setKartensatz(int satz);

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
    bool hasOfferedNextRound() const { return hasOfferedNextRound_; }
    bool KartenbilderWaehlbar() const { return zuegeInRunde_ < 1; }
    bool ZugMoeglich() const;

    const Place& place(int index) const;
    int openCard() const { return openCard_; }
    int openValue() const { return openValue_; }
    TalonState talonState() const { return talon_; }
    const Displays& displays() const { return displays_; }
    const cards::CardTable& Karten() const { return karten_; }

    cards::PictureId placePicture(int index) const;
    cards::PictureId openPilePicture() const;
    cards::PictureId talonPicture() const;
    // Emptied places stand off the table until the next deal.
    TwipPoint platzPosition(int index, int placeWidth = PlaceDesignWidth) const;

private:
    void KartenAuslegen();
    void KartenAufdecken(Ergebnis& out);
    bool PlatzAufdecken(int p);
    void TalonKarteAufdecken(Ergebnis& out);
    void TalonPruefen(Ergebnis& out);
    void PunkteZaehlen();
    void StufeGeschafftPruefen(Ergebnis& out);
    void RundeVerlorenPruefen(Ergebnis& out);
    void NaechsteRundeAnbieten();
    void karteAblegen(int p);
    void turnFaceUp(int p, int card);
    bool coveredPlaceIsFree(int p) const;
    int faceDownCount() const;

    platform::RandomSource& random_;
    cards::CardTable karten_;
    std::array<Place, PlaceCount> places_{};
    int openCard_ = 0;
    int openValue_ = 0;
    TalonState talon_ = TalonState::Shadow;
    Phase phase_ = Phase::Idle;
    Displays displays_;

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
    bool hasOfferedNextRound_ = false;
};

} // namespace stapelwacht
