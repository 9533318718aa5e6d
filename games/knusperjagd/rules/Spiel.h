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

// A position of a game: the players' records, the game record, the ghosts and the
// cells. The sprites are not part of it: every tick places them anew.
struct Stellung {
    SpielerZustand Spieler;
    std::array<SpielerZustand, 2> SpielerSpeicher{};
    SpielDaten Spiel;
    std::array<GeistDaten, 5> Geist{}; // 1..4
    Labyrinth labyrinth;
};

// The maze game as a deterministic model: the 10 ms loop is tick(), the 500 ms ready
// timer BereitTakt(); the window draws what they return. Random draws come only from
// the injected source, for the direction in which a ghost leaves the door.
class Spiel {
public:
    static constexpr std::array<std::int32_t, 4> GeistPunkte{200, 400, 800, 1600};

    explicit Spiel(platform::RandomSource& zufall);

    // New game in the chosen mode (1 or 2 players); refused while a game runs.
    Ergebnis neuesSpiel(int spielerzahl);
    // One tick of the game loop.
    Ergebnis tick(const Tasten& tasten);
    Bereitschritt BereitTakt();
    // The main window's load: no game runs, the high score is the best list's fifth.
    void laden(std::int32_t rekord);
    // The game set up at a given position, as if play had reached it; nothing is drawn.
    void aufstellen(const Stellung& stellung);

    // Steps of a tick, each changing the state as it does there.
    void SpielerBewegen(const Tasten& tasten);
    void GeisterBewegen();
    void KollisionenPruefen();
    void PunkteAddieren(std::int32_t punkte);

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
    Stellung stellung() const;

private:
    void beginne();
    void FigurenSetzen();
    void GeistBewegen(int i);
    void GeistImHaus(int i);
    void GeistDraussen(int i, bool& gehalten);
    int GeistWaehlt(int i) const;
    void FigurenZeichnen();
    void FigurenLoeschen();
    void FigurZeichnen(int x, int y, int bildX, int bildY, int k);
    void HintergrundZurueck(int x, int y, int k);
    void StatusZeichnen();
    void LabyrinthAufbauen();
    void PunkteZeichnen();
    void SpielStarten();
    void PlayIntro() { e_.intro = true; }
    void FressDied();
    void LevelGeschafft();
    void ExtraLeben();
    void ton(Ton t) { e_.sounds.push_back(t); }

    platform::RandomSource& zufall_;
    Ergebnis e_;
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
