// Collisions with the ghosts and the fruit, the points and the extra lives.
#include "knusperjagd/rules/Wertung.h"

#include "knusperjagd/rules/Spiel.h"

#include <cstdlib>

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

int angstTakte(int stufe, int tempofaktor)
{
    // Stufe 3, tempo 1 → 700 ticks. From stufe 10 on the result is 0 or less, so the Angst > 0
    // checks treat the ghosts as not frightened.
    return rundeGerade((1000.0 - stufe * 100) / tempofaktor);
}

void Spiel::KollisionenPruefen(Ergebnis& e)
{
    SpielerZustand& s = m_Spieler;
    for (int i = 1; i <= 4; ++i) {
        GeistDaten& g = m_Geist[u(i)];
        // Hit when the centres are less than a cell apart on both axes.
        if (std::abs(g.X - s.X) < 16 && std::abs(g.Y - s.Y) < 16) {
            if (g.Angst > 0) {
                GeistGefressen(e, g);
            } else if (!g.Augen && !s.Erwischt) {
                s.Erwischt = true;
                ton(e, Ton::Tot);
            }
        }
        // Eyes use their own picture, whatever GeistBewegen set.
        if (g.Augen) {
            m_Figur[u(i)].BildX = kAugenBildX;
        }
    }
    if (s.FruchtDa && !s.FruchtWeg && fruchtErreicht(s.X, s.Y)) {
        s.FruchtDa = false;
        PunkteAddieren(e, fruchtPunkte(s.Stufe));
        ton(e, Ton::EsseFrucht);
    }
}

void Spiel::GeistGefressen(Ergebnis& e, GeistDaten& g)
{
    ton(e, Ton::EsseGeist);
    SpielerZustand& s = m_Spieler;
    // The chain is reset by each pill in SpielerFrisst.
    ++s.GeisterKette;
    PunkteAddieren(e, geistPunkte(s.GeisterKette));
    g.Augen = true;
    g.Angst = 0;
    g.Tempo *= 2;
    if (m_Spiel.Tempofaktor == 1) {
        // Eyes move two pixels a tick: they must meet the centres and the door.
        g.X &= ~1;
        g.Y &= ~1;
        g.Versatz &= ~1;
    }
}

void Spiel::PunkteAddieren(Ergebnis& e, std::int32_t punkte)
{
    SpielerZustand& s = m_Spieler;
    const std::int32_t vorher = s.Punktzahl;
    s.Punktzahl += punkte;
    // One extra life for each count extraLeben reports between the old and the new score.
    for (int n = extraLeben(vorher, s.Punktzahl); n > 0; --n) {
        ExtraLeben(e);
    }
    // The high score follows the score as it grows, not only at the game's end.
    if (m_Spiel.Rekord < s.Punktzahl) {
        m_Spiel.Rekord = s.Punktzahl;
    }
}

void Spiel::ExtraLeben(Ergebnis& e)
{
    ++m_Spieler.Leben;
    ton(e, Ton::ExtraLeben);
    StatusZeichnen(e);
}

} // namespace knusperjagd
