#pragma once

#include "augenspitz/rules/Ergebnis.h"
#include "platform/core/RandomSource.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace augenspitz {

inline constexpr int SpielerAnzahl = 4; // 0 the user, 1 Helga, 2 Konrad, 3 Marlene
inline constexpr int Startguthaben = 12;
inline constexpr int SpinFrameInterval = 30;   // ms, timDrehen and timComputerDrehe
inline constexpr int SpielerWurfDauer = 700;   // ms, timZeit
inline constexpr int ComputerWurfDauer = 500;  // ms, timComputerStopp
inline constexpr int StartpfeilInterval = 400; // ms, timStart

// Pictures of a die place: 0 the empty die, 1..6 the faces, Dreh + k the spin frame k.
inline constexpr int LeererWuerfel = 0;
inline constexpr int Dreh = 7;
inline constexpr int DrehBilder = 3;

// The digit picture of a blank place.
inline constexpr int LeereZiffer = 10;

// The three-digit dice game: the user against Helga, Konrad and Marlene. The state
// keeps the names of the game's variables and stands for the controls the window shows.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& random);

    // Set-up of a game and of the round display.
    void NeuesSpielVorbereiten();
    void SpielfeldZuruecksetzen();
    void setFuenfterBester(std::int32_t wert) { FuenfterBester = wert; }

    // Commands of the main window.
    Ergebnis ErstesSpielStarten(); // imgNeu, "&Neues Spiel"
    Ergebnis NaechsterLevel();     // imgNaechsterLevel
    void BesteGeklickt();          // imgBeste, after its dialogs
    Ergebnis Wuerfeln();           // imgWuerfeln
    Ergebnis Auswahl(int index);   // imgAuswahl(1..3)
    void Aktiviert();              // the window became active: the credits go blank
    // After the best-list dialogs: true when a credit is used up and a new game is offered.
    bool NeuesSpielAnbieten() const;
    Ergebnis NeuesSpiel(); // yes to that offer
    // The end button asks only while the user has credit.
    bool BeendenFragen() const { return Guthaben[0] != 0; }

    // Timer ticks.
    void SpielerWuerfelDrehen();    // timDrehen
    Ergebnis SpielerWuerfelt();     // timZeit
    void ComputerWuerfelDrehen();   // timComputerDrehe
    Ergebnis ComputerWurfStoppen(); // timComputerStopp

    // Shared state, named as in the game's modules.
    std::array<std::string, SpielerAnzahl> SpielerName{};
    std::array<std::int32_t, SpielerAnzahl> Guthaben{};
    std::array<std::int32_t, SpielerAnzahl> Wurfsumme{};
    std::array<bool, SpielerAnzahl> RundenBeginner{};
    std::array<bool, 4> StelleBelegt{}; // 1 units, 2 tens, 3 hundreds
    int SpielerWurfNr = 0;
    int AktuellerComputer = 0;
    std::int32_t FuenfterBester = 0;
    std::int32_t Punktestand = 0;
    int Wurfwert = 0;
    int Drehphase = 0;

    // What the controls show.
    std::array<int, 4> imgWurf{};              // the user's die 0, places 1..3
    std::array<std::array<int, 3>, 4> Platz{}; // computer c's places 0..2 at index c
    std::array<bool, 4> ComputerDreht{};       // imgWurf(c + 3) visible, c = 1..3
    std::array<std::string, SpielerAnzahl> lblErgebnis{};
    std::array<std::string, SpielerAnzahl> WurfText{}; // lblHelga, lblKonrad, lblMarlene at 1..3
    std::array<int, 8> imgDiggi{};                     // the credits' digits, units then tens
    std::string lblGewonnen;
    std::string lblInfo;
    bool imgWuerfeln = false;
    std::array<bool, 4> imgAuswahl{}; // 1..3
    bool imgAuswahlTreffen = false;   // the arrow at the choice buttons
    bool imgNeuerWurf = false;        // the arrow at the throw or next-round button
    bool imgNaechsterLevel = false;
    bool imgBeste = false;
    bool imgNeu = true;  // the start of the first game, offered once
    bool spinnt = false; // the user's die spins

    void ZeigeGuthaben();
    // Evaluates the round from the four numbers in lblErgebnis; the last throw calls it.
    Ergebnis RundeAuswerten();

private:
    void ZeigeWuerfeln();
    Ergebnis ComputerAnimation(int computer);
    Ergebnis ComputerWuerfelt(int c);
    Ergebnis NeueSpielrunde();
    Ergebnis GuthabenAufgebraucht();
    void DrehphaseWeiter();

    platform::RandomSource& random_;
};

// The place (0 units, 1 tens, 2 hundreds) in which a computer player tries a die
// value first, second and third; a 5 goes to the hundreds first at SpielerWurfNr 2.
std::array<int, 3> Platzfolge(int wert, int SpielerWurfNr);

} // namespace augenspitz
