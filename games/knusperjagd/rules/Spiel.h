#pragma once

#include "knusperjagd/rules/Ergebnis.h"
#include "knusperjagd/rules/Labyrinth.h"
#include "knusperjagd/rules/Records.h"
#include "platform/core/RandomSource.h"

#include <array>
#include <cstdint>
#include <string>

namespace knusperjagd {

// Arrow keys as the game loop reads them in one tick.
struct Tasten {
    bool oben = false;
    bool unten = false;
    bool links = false;
    bool rechts = false;
};

// The maze game as a deterministic model: the 10 ms loop is tick(), the 500 ms ready
// timer BereitTakt(); the window draws and plays what they return and runs the timer the
// rules say runs. Random draws come only from the injected source, for the direction in
// which a ghost leaves the door.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& zufall);

    // New game in the chosen mode (1 or 2 players); refused while a game runs.
    Ergebnis neuesSpiel(int spielerzahl);
    // One tick of the game loop; refused while the loop does not run.
    Ergebnis tick(const Tasten& tasten);
    // One step of the ready timer; refused outside the ready phase and while it is paused.
    Ergebnis BereitTakt();
    // The key P: pauses the blinking ready phase or lets it go on; refused at any other time.
    Ergebnis pauseTaste();
    // Esc, the end button, the menu entry and the close box: the program ends, asking nothing.
    Ergebnis verlassen();
    // The best-list check after a game is over.
    Ergebnis bestmarkeGeprueft();
    // The main window's load: no game runs, the high score is the best list's fifth.
    void laden(std::int32_t rekord);

    // Queries of the window.
    bool spielAktiv() const { return m_Spiel.SpielAktiv; }
    // The ready phase's steps have begun: P pauses and resumes only now.
    bool bereitPhase() const { return m_BereitSchritt > 0; }
    int bereitSchritt() const { return m_BereitSchritt; }
    // Which timer runs: the ready timer, or the loop.
    bool bereitLaeuft() const { return m_Bereit && !m_Pause; }
    bool schleifeLaeuft() const { return m_Spiel.SpielAktiv && !m_Bereit; }
    // The labels' texts: the info line, the ready text and the player's number on the field.
    const std::string& info() const { return m_Info; }
    const std::string& bereitText() const { return m_BereitText; }
    const std::string& spielerText() const { return m_SpielerText; }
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
    void PlayIntro(Ergebnis& e);
    void bereitTexte(bool zeigen);
    static void ton(Ergebnis& e, Ton t) { e.sounds.push_back(t); }

    platform::RandomSource& zufall_;
    Labyrinth m_labyrinth;
    SpielerZustand m_Spieler;
    std::array<SpielerZustand, 2> m_SpielerSpeicher{};
    SpielDaten m_Spiel;
    std::array<GeistDaten, 5> m_Geist{}; // 1..4
    std::array<FigurBild, 6> m_Figur{};  // 0 figure, 1..4 ghosts, 5 fruit
    // Top left of the square whose background each sprite's slot holds: where it was drawn.
    struct Ort {
        int x = 0;
        int y = 0;
    };
    std::array<Ort, 6> m_Gesichert{};
    bool m_Bereit = false;   // a ready phase runs, from PlayIntro to its last step
    bool m_Pause = false;    // P holds the ready phase
    int m_BereitSchritt = 0; // steps taken of the ready phase; 0 before its first
    std::string m_Info;
    std::string m_BereitText;
    std::string m_SpielerText;
};

} // namespace knusperjagd
