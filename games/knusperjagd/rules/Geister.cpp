// The ghosts' step of one tick: in the house, at the door, and their choice of way.
#include "knusperjagd/rules/Geister.h"

#include "knusperjagd/rules/Spiel.h"

#include <cstdlib>

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

int vorzeichen(int v)
{
    // Yields -1, 0 or 1 from the two comparisons: v = -5 gives 0 - 1 = -1.
    return (v > 0) - (v < 0);
}

} // namespace

void Spiel::GeisterBewegen()
{
    // Ghosts move in order 1 to 4, so a ghost that leaves the house earlier in this loop already
    // counts as outside for the house checks of the ghosts after it.
    for (int i = 1; i <= 4; ++i) {
        GeistBewegen(i);
    }
}

void Spiel::GeistBewegen(int i)
{
    GeistDaten& g = m_Geist[u(i)];
    // The sprite's top left is the centre minus 16; the old corner is saved before any move so the
    // erase step knows where it was drawn.
    m_Figur[u(i)].AltX = g.X - 16;
    m_Figur[u(i)].AltY = g.Y - 16;
    bool gehalten = false;
    if (!g.Draussen) {
        GeistImHaus(i);
    }
    // Not an else: a ghost that reaches the door in GeistImHaus is outside at once and may choose
    // its way in the same tick.
    if (g.Draussen) {
        GeistDraussen(i, gehalten);
    }
    g.Halbtakt = 1 - g.Halbtakt;
    // Halbtakt flips every tick, so a frightened ghost moves only on every other tick; a ghost
    // with no open way stands.
    if (!gehalten && !(g.Angst > 0 && g.Halbtakt == 0)) {
        g.X = tunnelX(g.X + RichtungX[u(g.Richtung)] * g.Tempo);
        g.Y += RichtungY[u(g.Richtung)] * g.Tempo;
        g.Versatz = neuerVersatz(g.Versatz, g.Richtung, g.Tempo);
    }
    // Angst counts down after the move, so the last frightened tick is still at half pace.
    if (g.Angst > 0) {
        --g.Angst;
    }
    m_Figur[u(i)].NeuX = g.X - 16;
    m_Figur[u(i)].NeuY = g.Y - 16;
    m_Figur[u(i)].BildX = (i - 1) * 32;
    // Column per ghost (ghost 3 → 64), row per direction; KollisionenPruefen later overrides the
    // column for eyes.
    m_Figur[u(i)].BildY = g.Richtung * 32;
}

// Inside the house only coordinates count: bounce, rise from the centre, leave by the door.
void Spiel::GeistImHaus(int i)
{
    GeistDaten& g = m_Geist[u(i)];
    const bool senkrecht = g.Richtung == kOben || g.Richtung == kUnten;
    // Y 224 and 240 are the bounce limits; 1 - Richtung swaps up (0) and down (1). Bouncing also
    // turns eyes back into a ghost.
    if ((g.Y == 224 || g.Y == 240) && senkrecht) {
        g.Richtung = 1 - g.Richtung;
        g.Augen = false;
    }
    // The counter only rises at the centre because of the short-circuit; the ghost heads up from
    // its second pass on.
    if (g.X == 224 && g.Y == 224 && ++g.HausZaehler > 1) {
        g.Richtung = kOben;
    }
    // A ghost at column X 192 goes right once ghost 3 is out; one at 256 goes left once ghost 2 is
    // out.
    if (g.X == 192 && m_Geist[3].Draussen) {
        g.Richtung = kRechts;
    }
    if (g.X == 256 && m_Geist[2].Draussen) {
        g.Richtung = kLinks;
    }
    if (g.X == 224 && (g.Richtung == kLinks || g.Richtung == kRechts)) {
        g.Richtung = kOben;
    }
    // Y 184 is the door; the offset starts at half a cell and the side is drawn from the injected
    // source.
    if (g.Y == 184) {
        g.Versatz = 8;
        g.Richtung = zufall_.draw(kLinks, kRechts);
        g.Draussen = true;
    }
}

void Spiel::GeistDraussen(int i, bool& gehalten)
{
    GeistDaten& g = m_Geist[u(i)];
    if (g.X == 224 && g.Y == 184 && g.Augen) {
        // Eyes reach the door at double pace; rounding halves it back, e.g. 2 → 1. Augen stays set
        // until the first bounce inside.
        g.Tempo = rundeGerade(g.Tempo / 2.0);
        g.Draussen = false;
        g.Richtung = kUnten;
    }
    // A way is only chosen on a cell centre; between centres the direction holds.
    if (g.Versatz != 0) {
        return;
    }
    const int neu = geistWaehlt(m_labyrinth, i, g, m_Spieler);
    if (neu < 0) {
        gehalten = true;
    } else {
        g.Richtung = neu;
    }
}

void geistZiel(int i, const GeistDaten& g, const SpielerZustand& figur, int& spalte, int& zeile)
{
    if (g.Augen) {
        spalte = 14;
        zeile = 11;
        return;
    }
    // Pixel to cell by integer division, e.g. X 232 → column 14.
    spalte = figur.X / 16;
    zeile = figur.Y / 16;
    const int weite = std::abs(spalte - g.X / 16) + std::abs(zeile - g.Y / 16);
    static constexpr int kAbstand[5] = {0, 0, 2, 3, 4};
    static constexpr int kVoraus[5] = {0, 0, 4, 8, 12};
    // Example: ghost 3 with the figure five cells away (more than 3) and facing left aims 8
    // columns to its left; the target may lie outside the maze, since only its side relative to
    // the ghost is used.
    if (i > 1 && weite > kAbstand[i]) {
        spalte += RichtungX[u(figur.Richtung)] * kVoraus[i];
        zeile += RichtungY[u(figur.Richtung)] * kVoraus[i];
    }
}

// First choice is a way towards the target (away from it when frightened), then one
// across, then any open way.
int geistWaehlt(const Labyrinth& labyrinth, int i, const GeistDaten& g, const SpielerZustand& figur)
{
    const int m = g.X / 16;
    const int l = g.Y / 16;
    const FeldDaten& f = labyrinth.feld(l, m);
    if (!f.Kreuzung) {
        return g.Richtung;
    }
    int ziel = 0;
    int zielZeile = 0;
    geistZiel(i, g, figur, ziel, zielZeile);
    // Flipping both signs makes a frightened ghost prefer the ways away from its target.
    const int flucht = g.Angst > 0 ? -1 : 1;
    const int uu = vorzeichen(ziel - m) * flucht;
    const int v = vorzeichen(zielZeile - l) * flucht;
    const int w = Gegenrichtung[u(g.Richtung)];
    // The reverse direction w is never open, so a ghost never turns back at a junction.
    const bool offen[4] = {f.OffenOben && w != kOben, f.OffenUnten && w != kUnten,
                           f.OffenLinks && w != kLinks, f.OffenRechts && w != kRechts};
    const bool hin[4] = {v<0, v> 0, uu<0, uu> 0};
    // On a line with the target (difference 0), both ways along the other axis count as across.
    const bool quer[4] = {v == 0, v == 0, uu == 0, uu == 0};
    // Three passes in order of preference; within a pass the last match wins, so right beats left
    // beats down beats up. Example: up and left both towards the target and open → left.
    for (const bool* erlaubt : {hin, quer, offen}) {
        int wahl = -1;
        for (int d = 0; d < 4; ++d) {
            if (erlaubt[d] && offen[d]) {
                wahl = d;
            }
        }
        if (wahl >= 0) {
            return wahl;
        }
    }
    // Only when every side but the way back is shut.
    return -1;
}

} // namespace knusperjagd
