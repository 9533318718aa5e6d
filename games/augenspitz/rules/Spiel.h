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
inline constexpr int DrehTakt = 30;           // ms, timDrehen and timComputerDrehe
inline constexpr int SpielerWurfDauer = 700;  // ms, timZeit
inline constexpr int ComputerWurfDauer = 500; // ms, timComputerStopp
inline constexpr int StartpfeilTakt = 400;    // ms, timStart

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
    explicit Spiel(platform::RandomSource& zufall);

    // The start-up's step: the fifth score of the best list, read once, the round
    // display and the first game, waiting for its start.
    void Vorbereiten(std::int32_t fuenfterBester);

    // Commands of the main window.
    Ergebnis ErstesSpielStarten(); // imgNeu, "&Neues Spiel"
    Ergebnis NaechsterLevel();     // imgNaechsterLevel
    Ergebnis BesteKlicken();       // imgBeste: the best-list check with the last credit
    Ergebnis Wuerfeln();           // imgWuerfeln
    Ergebnis Auswahl(int index);   // imgAuswahl(1..3)
    Ergebnis Aktiviert();          // the window became active: the credits go blank
    Ergebnis BeendenKlicken();     // imgEnde: asks only while the user has credit
    Ergebnis BeendenBestaetigt();  // Ja to the quit question: the program ends
    Ergebnis Schliessen();         // "b&eenden" and the close box: ends without a question
    // After the best-list dialogs: a new game is offered once a credit is used up.
    Ergebnis ExternesEnde();
    Ergebnis NeuesSpielBestaetigt(); // yes to that offer
    Ergebnis NeuesSpielAbgelehnt();  // any other answer: the program ends

    // Timer ticks.
    void SpielerWuerfelDrehen();    // timDrehen
    Ergebnis SpielerWuerfelt();     // timZeit
    void ComputerWuerfelDrehen();   // timComputerDrehe
    Ergebnis ComputerWurfStoppen(); // timComputerStopp

    // The state, named as in the game's modules.
    std::string SpielerName(int i) const { return m_SpielerName[index(i)]; }
    std::array<std::int32_t, SpielerAnzahl> Guthaben() const { return m_Guthaben; }
    std::array<std::int32_t, SpielerAnzahl> Wurfsumme() const { return m_Wurfsumme; }
    std::array<bool, SpielerAnzahl> RundenBeginner() const { return m_RundenBeginner; }
    int SpielerWurfNr() const { return m_SpielerWurfNr; }
    int AktuellerComputer() const { return m_AktuellerComputer; }
    std::int32_t FuenfterBester() const { return m_FuenfterBester; }
    std::int32_t Punktestand() const { return m_Punktestand; }
    // The computer player whose used-up credit ends the game: the highest index with a
    // credit below 1, while the user still has credit; else 0.
    int Verlierer() const;
    int Drehphase() const { return m_Drehphase; }

    // What the controls show.
    std::array<int, 4> imgWurf() const { return m_imgWurf; } // the user's die 0, places 1..3
    std::array<int, 3> Platz(int c) const { return m_Platz[index(c)]; }   // computer c's places
    bool ComputerDreht(int c) const { return m_ComputerDreht[index(c)]; } // imgWurf(c + 3)
    std::array<std::string, SpielerAnzahl> lblErgebnis() const { return m_lblErgebnis; }
    // lblHelga, lblKonrad, lblMarlene at 1..3.
    std::array<std::string, SpielerAnzahl> WurfText() const { return m_WurfText; }
    std::array<int, 8> imgDiggi() const { return m_imgDiggi; } // units then tens per player
    std::string lblGewonnen() const { return m_lblGewonnen; }
    std::string lblInfo() const { return m_lblInfo; }
    bool imgWuerfeln() const { return m_imgWuerfeln; }
    std::array<bool, 4> imgAuswahl() const { return m_imgAuswahl; } // 1..3
    bool imgAuswahlTreffen() const { return m_imgAuswahlTreffen; }  // the arrow at the choice
    bool imgNeuerWurf() const { return m_imgNeuerWurf; } // the arrow at throw or next round
    bool imgNaechsterLevel() const { return m_imgNaechsterLevel; }
    bool imgBeste() const { return m_imgBeste; }
    bool imgNeu() const { return m_imgNeu; } // the start of the first game, offered once
    bool spinnt() const { return m_spinnt; } // the user's die spins

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    // Set-up of a game and of the round display.
    void NeuesSpielVorbereiten();
    void SpielfeldZuruecksetzen();
    void ZeigeGuthaben();
    // Evaluates the round from the four numbers in lblErgebnis; the last throw calls it.
    Ergebnis RundeAuswerten();
    void ZeigeWuerfeln();
    Ergebnis ComputerAnimation(int computer);
    Ergebnis ComputerWuerfelt(int c);
    Ergebnis NeueSpielrunde();
    Ergebnis GuthabenAufgebraucht();
    void DrehphaseWeiter();

    std::array<std::string, SpielerAnzahl> m_SpielerName{};
    std::array<std::int32_t, SpielerAnzahl> m_Guthaben{};
    std::array<std::int32_t, SpielerAnzahl> m_Wurfsumme{};
    std::array<bool, SpielerAnzahl> m_RundenBeginner{};
    std::array<bool, 4> m_StelleBelegt{}; // 1 units, 2 tens, 3 hundreds
    int m_SpielerWurfNr = 0;
    int m_AktuellerComputer = 0;
    std::int32_t m_FuenfterBester = 0;
    std::int32_t m_Punktestand = 0;
    int m_Wurfwert = 0;
    int m_Drehphase = 0;

    std::array<int, 4> m_imgWurf{};
    std::array<std::array<int, 3>, 4> m_Platz{}; // computer c's places 0..2 at index c
    std::array<bool, 4> m_ComputerDreht{};
    std::array<std::string, SpielerAnzahl> m_lblErgebnis{};
    std::array<std::string, SpielerAnzahl> m_WurfText{};
    std::array<int, 8> m_imgDiggi{};
    std::string m_lblGewonnen;
    std::string m_lblInfo;
    bool m_imgWuerfeln = false;
    std::array<bool, 4> m_imgAuswahl{};
    bool m_imgAuswahlTreffen = false;
    bool m_imgNeuerWurf = false;
    bool m_imgNaechsterLevel = false;
    bool m_imgBeste = false;
    bool m_imgNeu = true;
    bool m_spinnt = false;

    platform::RandomSource& zufall_;
};

// The place (0 units, 1 tens, 2 hundreds) in which a computer player tries a die
// value first, second and third; a 5 goes to the hundreds first at SpielerWurfNr 2.
std::array<int, 3> Platzfolge(int wert, int SpielerWurfNr);

// The two digit pictures of a credit, units then tens: a credit below 10 leaves the tens
// blank (0 shows the digit 0), a negative one shows none.
std::array<int, 2> GuthabenZiffern(std::int32_t guthaben);

} // namespace augenspitz
