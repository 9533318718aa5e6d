// The figure's step of one tick: turning, eating, moving and the mouth.
#include "knusperjagd/rules/Spiel.h"
#include "knusperjagd/rules/Wertung.h"

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

int zelleVon(int pixel)
{
    return rundeGerade((pixel - 8) / 16.0);
}

} // namespace

void Spiel::SpielerBewegen(Ergebnis& e, const Tasten& tasten)
{
    SpielerZustand& s = m_Spieler;
    s.Gefressen = false;
    s.NeuStart = false;
    m_Figur[0].AltX = s.X - 16;
    m_Figur[0].AltY = s.Y - 16;
    SpielerDreht(tasten);
    const int r = s.Richtung;
    bool steht = false;
    if (s.Versatz == 0) {
        steht = SpielerFrisst(e, zelleVon(s.Y + RichtungY[u(r)] * 16),
                              zelleVon(s.X + RichtungX[u(r)] * 16));
    }
    if (!steht) {
        s.X = tunnelX(s.X + RichtungX[u(r)] * s.Tempo);
        s.Y += RichtungY[u(r)] * s.Tempo;
        s.Versatz = neuerVersatz(s.Versatz, r, s.Tempo);
    }
    MundBewegen();
    m_Figur[0].NeuX = s.X - 16;
    m_Figur[0].NeuY = s.Y - 16;
    m_Figur[0].BildX = r * 32;
    m_Figur[0].BildY = 128 + s.MundBild * 32;
}

// On a cell centre a key held turns the figure where that side is open; a later key
// wins over an earlier one.
void Spiel::SpielerDreht(const Tasten& tasten)
{
    SpielerZustand& s = m_Spieler;
    if (s.Versatz != 0) {
        return;
    }
    const bool gedrueckt[4] = {tasten.oben, tasten.unten, tasten.links, tasten.rechts};
    for (int d = 0; d < 4; ++d) {
        if (gedrueckt[d] && m_labyrinth.inhalt(zelleVon(s.Y) + RichtungY[u(d)],
                                               zelleVon(s.X) + RichtungX[u(d)]) != kWand) {
            s.Richtung = d;
        }
    }
}

// From a cell centre the figure eats the dot or pill of the cell ahead; true when that
// cell is a wall and the figure stands.
bool Spiel::SpielerFrisst(Ergebnis& e, int zeile, int spalte)
{
    SpielerZustand& s = m_Spieler;
    const int inhalt = m_labyrinth.inhalt(zeile, spalte);
    if (inhalt == kPunkt || inhalt == kPille) {
        if (inhalt == kPille) {
            s.GeisterKette = 0;
        }
        --s.PunkteUebrig;
        m_labyrinth.feld(zeile, spalte).Inhalt = kLeer;
        ton(e, inhalt == kPunkt ? Ton::EssePunkt : Ton::EsseFrucht);
        s.Gefressen = true;
        PunkteAddieren(e, 10);
    }
    if (inhalt == kPille) {
        PilleWirkt();
    }
    return inhalt == kWand;
}

// The ghosts outside, but not the eyes, are frightened and turn round.
void Spiel::PilleWirkt()
{
    const int angst = angstTakte(m_Spieler.Stufe, m_Spiel.Tempofaktor);
    for (int i = 1; i <= 4; ++i) {
        GeistDaten& g = m_Geist[u(i)];
        if (g.Draussen && !g.Augen) {
            g.Angst = angst;
            g.Richtung = Gegenrichtung[u(g.Richtung)];
        }
    }
}

// The mouth picture changes every fifth tick, running 0, 1, 2, 3, 2, 1, 0, 1 …
void Spiel::MundBewegen()
{
    SpielerZustand& s = m_Spieler;
    if (++s.MundTakt > 4) {
        s.MundBild += s.MundSchritt;
        s.MundTakt = 0;
        if (s.MundBild == 0 || s.MundBild == 3) {
            s.MundSchritt = -s.MundSchritt;
        }
    }
}

} // namespace knusperjagd
