#pragma once

#include "platform/core/RandomSource.h"
#include "shell/core/Klang.h"
#include "wurfkaskade/rules/Ergebnis.h"
#include "wurfkaskade/rules/Wertung.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wurfkaskade {

inline constexpr int DiceCount = 5;
inline constexpr int ThrowsPerAttempt = 3;
inline constexpr int AttemptsPerGame = 20;
inline constexpr int SpinFrameCount = 4;     // frmBilder.imgDreh(0..3)
inline constexpr int SpinFrameInterval = 30; // ms, timDrehen
inline constexpr int SpinDuration = 800;     // ms, timStopp

// Sounds of the game's commands.
inline constexpr shell::Klang DiceSound = shell::Klang::Whoosh; // dice land, new game
inline constexpr shell::Klang TakeSound = shell::Klang::Blip;
inline constexpr shell::Klang HoldSound = shell::Klang::Ding; // hold or release a die

// One game of twenty attempts of up to three throws, and the state the main
// window shows: dice, labels, arrows and which controls are offered. A command the
// window should not offer is refused and changes nothing.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& random);

    Ergebnis NeuesSpielKlicken();    // lblStart and "&Neue Spielrunde": may ask first
    Ergebnis NeuesSpielBestaetigt(); // yes to the new-game question
    Ergebnis startNewGame();         // cmdNeu: starts at once
    Ergebnis BeendenKlicken();       // lblEnde and "B&eenden": may ask first
    Ergebnis BlinkenderStart();      // tick of timStarten
    Ergebnis startThrow();           // cmdWurf: the free dice spin
    Ergebnis WuerfelDrehen();        // tick of timDrehen: next spin frame
    Ergebnis stopSpin();       // tick of timStopp: free dice get new values, all five are scored
    Ergebnis hold(int die);    // click on the free die imgWurf(die)
    Ergebnis release(int die); // click on the held die imgHalten(die)
    Ergebnis takePoints();     // cmdGenug
    void ExternesEnde();       // the best-mark check is over: ready for the next game

    int Wurfzaehler() const { return m_Wurfzaehler; }
    int Zwischenstand() const { return m_Zwischenstand; }
    int Punktestand() const { return m_Punktestand; }
    int Versuch() const { return m_Versuch; } // 0 before the first game, 21 after a game
    bool SpielBegonnen() const { return m_SpielBegonnen; }
    int Drehbild() const { return m_Drehbild; }
    bool spinning() const { return m_spinning; }
    bool gameRunning() const;
    bool gameOver() const;

    bool diceShown() const { return m_SpielBegonnen; }
    int value(int die) const; // 1..6, 0 before the die's first throw in this run
    bool held(int die) const; // shown in "Halten" rather than "Frei"
    bool dieSpinning(int die) const;
    int face(int die) const; // picture frmBilder.imgWurf(face); 0 is the blank die

    bool canThrow() const; // cmdWurf shown
    bool canTake() const;  // cmdGenug shown
    bool canHold(int die) const;
    bool canRelease(int die) const;
    bool throwArrowShown() const { return m_wurfelnPfeil && canThrow(); } // imgWurfeln
    bool takeArrowShown() const { return canTake(); }                     // imgUebernehmen
    bool diceArrowShown() const;                                          // imgAuswahl
    bool pointsShown() const; // the points display shows Zwischenstand
    bool totalShown() const;  // the total display shows Punktestand
    bool startArrowBlinks() const { return m_startpfeilBlinkt; } // timStarten runs
    // The picture imgStart shows: StartpfeilBild, or none (-1) once stopped until the next tick.
    int startArrowPicture() const { return m_startpfeilSichtbar ? m_StartpfeilBild : -1; }
    bool startButtonShown() const { return m_startKnopf; }    // lblStart
    bool newRoundOffered() const { return m_neueSpielrunde; } // "&Neue Spielrunde" enabled

    const std::string& lblInfo() const { return m_lblInfo; }
    const std::string& lblAuswahl() const { return m_lblAuswahl; }
    const std::string& lblWurf() const { return m_lblWurf; }
    std::string_view heldDieToolTip() const;

private:
    struct Die {
        int value = 0;
        bool held = false;
    };
    using Drawn = std::array<int, DiceCount>;

    static bool isDie(int die) { return die >= 0 && die < DiceCount; }
    bool canChooseDice() const;
    int freeDice() const;
    void SpielZuruecksetzen();
    void startpfeilAnhalten();
    Drawn drawFreeDice();
    void NachDemWurf();
    void WuerfelWerfen(const Drawn& drawn);
    void ZeigeRestWuerfe();
    Wurf WurfListeFuellen() const;

    platform::RandomSource& m_random;
    std::array<Die, DiceCount> m_dice{};
    int m_Wurfzaehler = 0;
    int m_Zwischenstand = 0;
    int m_Punktestand = 0;
    int m_Versuch = 0;
    bool m_SpielBegonnen = false;
    int m_Drehbild = 0;
    bool m_spinning = false;
    bool m_wurfelnPfeil = false; // imgWurfeln has the arrow; cmdNeu leaves it as it was
    bool m_startpfeilBlinkt = true;
    bool m_startpfeilSichtbar = true;
    int m_StartpfeilBild = 0;
    bool m_startKnopf = true;
    bool m_neueSpielrunde = true;
    std::string m_lblInfo;
    std::string m_lblAuswahl;
    std::string m_lblWurf;
};

} // namespace wurfkaskade
