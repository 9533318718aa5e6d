#pragma once

#include "knusperjagd/rules/Ergebnis.h"
#include "knusperjagd/rules/Labyrinth.h"
#include "knusperjagd/rules/Records.h"
#include "platform/core/RandomSource.h"

#include <array>
#include <cstdint>

namespace knusperjagd {

// Arrow keys as the game loop reads them in one tick.
struct Tasten {
    bool oben = false;
    bool unten = false;
    bool links = false;
    bool rechts = false;
};

// One step of the ready timer.
struct Bereitschritt {
    bool text = false;   // "Mach Dich bereit!" shown (odd step), else empty
    bool fertig = false; // ready phase over: ready timer off, loop timer on
};

// The maze game as a deterministic model: the 10 ms loop is tick(), the 500 ms ready
// timer BereitTakt(); the window draws and plays what they return. Random draws come only from
// the injected source, for the direction in which a ghost leaves the door.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& zufall);

    // New game in the chosen mode (1 or 2 players); refused while a game runs.
    Ergebnis neuesSpiel(int spielerzahl);
    // One tick of the game loop.
    Ergebnis tick(const Tasten& tasten);
    Bereitschritt BereitTakt();
    // The main window's load: no game runs, the high score is the best list's fifth.
    void laden(std::int32_t rekord);

    // Queries of the window.
    bool spielAktiv() const { return m_Spiel.SpielAktiv; }
    bool bereitPhase() const { return m_BereitPhase; }
    int bereitSchritt() const { return m_BereitSchritt; }
    std::int32_t punktzahl() const { return m_Spieler.Punktzahl; }
    std::int32_t rekord() const { return m_Spiel.Rekord; }
    int spielerzahl() const { return m_Spiel.Spielerzahl; }
    int aktiverSpieler() const { return m_Spiel.AktiverSpieler; }
    const Labyrinth& feld() const { return m_labyrinth; }

    // The records as they stand now.
    SpielerZustand spieler() const { return m_Spieler; }
    SpielerZustand spielerSpeicher(int i) const; // 0..1
    GeistDaten geist(int i) const;               // 1..4
    FigurBild figur(int k) const;                // 0 figure, 1..4 ghosts, 5 fruit

private:
    // The figure (Spieler.cpp).
    void SpielerBewegen(Ergebnis& e, const Tasten& tasten);
    void SpielerDreht(const Tasten& tasten);
    bool SpielerFrisst(Ergebnis& e, int zeile, int spalte);
    void PilleWirkt();
    void MundBewegen();

    // The ghosts (Geister.cpp).
    void GeisterBewegen();
    void GeistBewegen(int i);
    void GeistImHaus(int i);
    void GeistDraussen(int i, bool& gehalten);

    // Collisions and scoring (Wertung.cpp).
    void KollisionenPruefen(Ergebnis& e);
    void GeistGefressen(Ergebnis& e, GeistDaten& g);
    void PunkteAddieren(Ergebnis& e, std::int32_t punkte);
    void ExtraLeben(Ergebnis& e);

    // Games, lives, turns and levels (Runden.cpp).
    void SpielStarten(Ergebnis& e);
    void RundeBeginnen(Ergebnis& e);
    void FressDied(Ergebnis& e);
    bool SpielerWechseln(Ergebnis& e);
    void LevelGeschafft(Ergebnis& e);
    void FruchtTakt(Ergebnis& e);

    // The sprites and the status bar (Figuren.cpp).
    void FigurenSetzen(Ergebnis& e);
    void GeisterSetzen();
    void FigurenZeichnen(Ergebnis& e);
    void FigurenLoeschen(Ergebnis& e);
    void FigurZeichnen(Ergebnis& e, int x, int y, int bildX, int bildY, int k);
    static void HintergrundZurueck(Ergebnis& e, int x, int y, int k);
    void StatusZeichnen(Ergebnis& e);
    void LabyrinthAufbauen(Ergebnis& e);
    static void PunkteZeichnen(Ergebnis& e);
    static void PlayIntro(Ergebnis& e) { e.bereitStarten = true; }
    static void ton(Ergebnis& e, Ton t) { e.sounds.push_back(t); }

    platform::RandomSource& zufall_;
    Labyrinth m_labyrinth;
    SpielerZustand m_Spieler;
    std::array<SpielerZustand, 2> m_SpielerSpeicher{};
    SpielDaten m_Spiel;
    std::array<GeistDaten, 5> m_Geist{}; // 1..4
    std::array<FigurBild, 6> m_Figur{};  // 0 figure, 1..4 ghosts, 5 fruit
    bool m_BereitPhase = false;
    int m_BereitSchritt = 0;
};

} // namespace knusperjagd
