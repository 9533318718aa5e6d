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

inline constexpr int WuerfelAnzahl = 5;
inline constexpr int WuerfeJeVersuch = 3;
inline constexpr int VersucheJeSpiel = 20;
inline constexpr int Drehbilder = 4;  // frmBilder.imgDreh(0..3)
inline constexpr int DrehTakt = 30;   // ms, timDrehen
inline constexpr int DrehDauer = 800; // ms, timStopp

// Sounds of the game's commands.
inline constexpr shell::Klang WurfKlang = shell::Klang::Whoosh; // dice land, new game
inline constexpr shell::Klang UebernehmenKlang = shell::Klang::Blip;
inline constexpr shell::Klang HaltenKlang = shell::Klang::Ding; // hold or release a die

// One game of twenty attempts of up to three throws, and the state the main
// window shows: dice, labels, arrows and which controls are offered. A command the
// window should not offer is refused and changes nothing.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& zufall);

    Ergebnis NeuesSpielKlicken();    // lblStart and "&Neue Spielrunde": may ask first
    Ergebnis NeuesSpielBestaetigt(); // yes to the new-game question
    Ergebnis NeuesSpiel();           // cmdNeu: starts at once
    Ergebnis BeendenKlicken();       // lblEnde and "B&eenden": may ask first
    Ergebnis BeendenBestaetigt();    // Ja to the quit question: the program ends
    Ergebnis Schliessen();           // the close box: the program ends without a question
    void BlinkenderStart();          // tick of timStarten: the start arrow's next picture
    Ergebnis Wuerfeln();             // cmdWurf: the free dice spin
    void WuerfelDrehen();            // tick of timDrehen: next spin frame
    Ergebnis WurfStoppen();       // tick of timStopp: free dice get new values, all five are scored
    Ergebnis Halten(int wuerfel); // click on the free die imgWurf(die)
    Ergebnis Freigeben(int wuerfel); // click on the held die imgHalten(die)
    Ergebnis Uebernehmen();          // cmdGenug
    Ergebnis ExternesEnde();         // the best-mark check is over: ready for the next game

    int Wurfzaehler() const { return m_Wurfzaehler; }
    int Zwischenstand() const { return m_Zwischenstand; }
    int Punktestand() const { return m_Punktestand; }
    int Versuch() const { return m_Versuch; } // 0 before the first game, 21 after a game
    bool SpielBegonnen() const { return m_SpielBegonnen; }
    int Drehbild() const { return m_Drehbild; }
    bool dreht() const { return m_dreht; }
    bool spielLaeuft() const;
    bool spielVorbei() const;

    bool wuerfelGezeigt() const { return m_SpielBegonnen; }
    int wert(int wuerfel) const;      // 1..6, 0 before the die's first throw in this run
    bool gehalten(int wuerfel) const; // shown in "Halten" rather than "Frei"
    bool wuerfelDreht(int wuerfel) const;
    int augenBild(int wuerfel) const; // picture frmBilder.imgWurf(face); 0 is the blank die

    bool wuerfelnMoeglich() const;
    // cmdWurf shown: a throw is allowed, or the last take's best-mark check runs.
    bool wurfKnopfGezeigt() const { return wuerfelnMoeglich() || m_bestmarkePruefung; }
    bool uebernehmenMoeglich() const; // cmdGenug shown
    bool haltenMoeglich(int wuerfel) const;
    bool freigebenMoeglich(int wuerfel) const;
    bool wuerfelnPfeil() const { return m_wurfelnPfeil && wuerfelnMoeglich(); } // imgWurfeln
    bool uebernehmenPfeil() const { return uebernehmenMoeglich(); }             // imgUebernehmen
    bool auswahlPfeil() const;                                                  // imgAuswahl
    bool zwischenstandGezeigt() const; // the points display shows Zwischenstand
    bool punktestandGezeigt() const;   // the total display shows Punktestand
    bool startpfeilBlinkt() const { return m_startpfeilBlinkt; } // timStarten runs
    // The picture imgStart shows: StartpfeilBild, or none (-1) once stopped until the next tick.
    int startpfeilBild() const { return m_startpfeilSichtbar ? m_StartpfeilBild : -1; }
    bool startKnopfGezeigt() const { return m_startKnopf; }    // lblStart
    bool neueSpielrundeAn() const { return m_neueSpielrunde; } // "&Neue Spielrunde" enabled

    const std::string& lblInfo() const { return m_lblInfo; }
    const std::string& lblAuswahl() const { return m_lblAuswahl; }
    const std::string& lblWurf() const { return m_lblWurf; }
    std::string_view haltenTip() const;

private:
    struct Wuerfel {
        int wert = 0;
        bool gehalten = false;
    };
    using Gezogen = std::array<int, WuerfelAnzahl>;

    static bool istWuerfel(int wuerfel) { return wuerfel >= 0 && wuerfel < WuerfelAnzahl; }
    bool auswahlMoeglich() const;
    int freieWuerfel() const;
    void SpielZuruecksetzen();
    void startpfeilAnhalten();
    Gezogen freieWuerfelZiehen();
    void NachDemWurf();
    void WuerfelWerfen(const Gezogen& gezogen);
    void ZeigeRestWuerfe();
    Wurf WurfListeFuellen() const;

    platform::RandomSource& m_zufall;
    std::array<Wuerfel, WuerfelAnzahl> m_wuerfel{};
    int m_Wurfzaehler = 0;
    int m_Zwischenstand = 0;
    int m_Punktestand = 0;
    int m_Versuch = 0;
    bool m_SpielBegonnen = false;
    int m_Drehbild = 0;
    bool m_dreht = false;
    bool m_bestmarkePruefung = false; // from the last take until ExternesEnde
    bool m_wurfelnPfeil = false;      // imgWurfeln has the arrow; cmdNeu leaves it as it was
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
