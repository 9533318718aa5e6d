// The figure's and the ghosts' step of one tick.
#include "knusperjagd/rules/Spiel.h"

#include <cstdlib>

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

// Cells are 16 pixels wide with centres at 8 + 16n, so a centre pixel maps back to its cell: 232
// gives 14 and 376 gives 23.
int zelleVon(int pixel)
{
    return rundeGerade((pixel - 8) / 16.0);
}

int vorzeichen(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

// Keys count only on a cell centre (Versatz 0) and toward a cell that isn't a wall; with several
// keys held, the last in the order up, down, left, right wins.
void Spiel::SpielerBewegen(const Tasten& tasten)
{
    SpielerZustand& s = m_Spieler;
    s.Gefressen = false;
    s.NeuStart = false;
    m_Figur[0].AltX = s.X - 16;
    m_Figur[0].AltY = s.Y - 16;
    const bool gedrueckt[4] = {tasten.oben, tasten.unten, tasten.links, tasten.rechts};
    for (int d = 0; d < 4; ++d) {
        if (gedrueckt[d] && s.Versatz == 0 &&
            m_labyrinth.inhalt(zelleVon(s.Y) + RichtungY[u(d)], zelleVon(s.X) + RichtungX[u(d)]) !=
                kWand) {
            s.Richtung = d;
        }
    }
    const int r = s.Richtung;
    const int vorSpalte = zelleVon(s.X + RichtungX[u(r)] * 16);
    const int vorZeile = zelleVon(s.Y + RichtungY[u(r)] * 16);
    bool steht = false;
    // Eating and stopping are judged only on a centre, against the cell ahead; a wall there stops
    // the figure until it turns.
    if (s.Versatz == 0) {
        const int inhalt = m_labyrinth.inhalt(vorZeile, vorSpalte);
        steht = inhalt == kWand;
        if (inhalt == kPunkt || inhalt == kPille) {
            if (inhalt == kPille) {
                s.GeisterKette = 0;
            }
            --s.PunkteUebrig;
            m_labyrinth.feld(vorZeile, vorSpalte).Inhalt = kLeer;
            ton(inhalt == kPunkt ? Ton::EssePunkt : Ton::EsseFrucht);
            s.Gefressen = true;
            PunkteAddieren(10);
        }
        if (inhalt == kPille) {
            // Each ghost that is outside and not eyes is frightened and turned round, for (1000 −
            // 100 × level) / Tempofaktor ticks: 900 on level 1 at Tempofaktor 1.
            const int angst = rundeGerade((1000.0 - s.Stufe * 100) / m_Spiel.Tempofaktor);
            for (int i = 1; i <= 4; ++i) {
                GeistDaten& g = m_Geist[u(i)];
                if (g.Draussen && !g.Augen) {
                    g.Angst = angst;
                    g.Richtung = Gegenrichtung[u(g.Richtung)];
                }
            }
        }
    }
    if (!steht) {
        s.X = tunnelX(s.X + RichtungX[u(r)] * s.Tempo);
        s.Y += RichtungY[u(r)] * s.Tempo;
        s.Versatz = neuerVersatz(s.Versatz, r, s.Tempo);
    }
    // The mouth picture changes every fifth tick and runs 0, 1, 2, 3, 2, 1, 0, turning at both
    // ends.
    if (++s.MundTakt > 4) {
        s.MundBild += s.MundSchritt;
        s.MundTakt = 0;
        if (s.MundBild == 0 || s.MundBild == 3) {
            s.MundSchritt = -s.MundSchritt;
        }
    }
    m_Figur[0].NeuX = s.X - 16;
    m_Figur[0].NeuY = s.Y - 16;
    m_Figur[0].BildX = r * 32;
    m_Figur[0].BildY = 128 + s.MundBild * 32;
}

void Spiel::GeisterBewegen()
{
    for (int i = 1; i <= 4; ++i) {
        GeistBewegen(i);
    }
}

// A ghost that reaches the door in GeistImHaus is already outside at the next check, so it decides
// its way in the same tick. Halbtakt flips every tick, and a frightened ghost moves only when it
// is 1, which halves its speed.
void Spiel::GeistBewegen(int i)
{
    GeistDaten& g = m_Geist[u(i)];
    m_Figur[u(i)].AltX = g.X - 16;
    m_Figur[u(i)].AltY = g.Y - 16;
    bool gehalten = false;
    if (!g.Draussen) {
        GeistImHaus(i);
    }
    if (g.Draussen) {
        GeistDraussen(i, gehalten);
    }
    g.Halbtakt = 1 - g.Halbtakt;
    if (!gehalten && !(g.Angst > 0 && g.Halbtakt == 0)) {
        g.X = tunnelX(g.X + RichtungX[u(g.Richtung)] * g.Tempo);
        g.Y += RichtungY[u(g.Richtung)] * g.Tempo;
        g.Versatz = neuerVersatz(g.Versatz, g.Richtung, g.Tempo);
    }
    if (g.Angst > 0) {
        --g.Angst;
    }
    m_Figur[u(i)].NeuX = g.X - 16;
    m_Figur[u(i)].NeuY = g.Y - 16;
    m_Figur[u(i)].BildX = (i - 1) * 32;
    m_Figur[u(i)].BildY = g.Richtung * 32;
}

// Inside the house only coordinates count: bounce, rise from the centre, leave by the door.
void Spiel::GeistImHaus(int i)
{
    GeistDaten& g = m_Geist[u(i)];
    const bool senkrecht = g.Richtung == kOben || g.Richtung == kUnten;
    // Bouncing between y 224 and 240; a bounce also turns returned eyes back into a ghost.
    if ((g.Y == 224 || g.Y == 240) && senkrecht) {
        g.Richtung = 1 - g.Richtung;
        g.Augen = false;
    }
    // The ghost at the centre rises only from its second pass there; GeisterSetzen resets this
    // counter for ghosts 2 to 4 only.
    if (g.X == 224 && g.Y == 224 && ++g.HausZaehler > 1) {
        g.Richtung = kOben;
    }
    // Ghost 2 at x 192 leaves its side once ghost 3 is out, and ghost 4 at x 256 once ghost 2 is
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
    // y 184 is the door: the ghost leaves half a cell off the centre (Versatz 8) toward a random
    // side.
    if (g.Y == 184) {
        g.Versatz = 8;
        g.Richtung = zufall_.draw(kLinks, kRechts);
        g.Draussen = true;
    }
}

void Spiel::GeistDraussen(int i, bool& gehalten)
{
    GeistDaten& g = m_Geist[u(i)];
    // Eyes that reach the door go back in at half their doubled speed.
    if (g.X == 224 && g.Y == 184 && g.Augen) {
        g.Tempo = rundeGerade(g.Tempo / 2.0);
        g.Draussen = false;
        g.Richtung = kUnten;
    }
    if (g.Versatz != 0) {
        return;
    }
    const int neu = GeistWaehlt(i);
    if (neu < 0) {
        gehalten = true;
    } else {
        g.Richtung = neu;
    }
}

// The direction a ghost on a cell centre takes; -1 when it is held back. Off a
// junction it keeps its direction.
int Spiel::GeistWaehlt(int i) const
{
    const GeistDaten& g = m_Geist[u(i)];
    const int m = g.X / 16;
    const int l = g.Y / 16;
    const FeldDaten& f = m_labyrinth.feld(l, m);
    if (!f.Kreuzung) {
        return g.Richtung;
    }
    // The target is the figure's cell. When ghosts 2, 3 and 4 are farther than 2, 3 or 4 cells
    // away (columns plus rows), they aim 4, 8 or 12 cells ahead in the figure's direction.
    int ziel = m_Spieler.X / 16;
    int zielZeile = m_Spieler.Y / 16;
    const int weite = std::abs(ziel - m) + std::abs(zielZeile - l);
    static constexpr int kAbstand[5] = {0, 0, 2, 3, 4};
    static constexpr int kVoraus[5] = {0, 0, 4, 8, 12};
    if (i > 1 && weite > kAbstand[i]) {
        ziel += RichtungX[u(m_Spieler.Richtung)] * kVoraus[i];
        zielZeile += RichtungY[u(m_Spieler.Richtung)] * kVoraus[i];
    }
    if (g.Augen) {
        // The door's cell, since 224 / 16 = 14 and 184 / 16 = 11.
        ziel = 14;
        zielZeile = 11;
    }
    int uu = vorzeichen(ziel - m);
    int v = vorzeichen(zielZeile - l);
    if (g.Angst > 0) {
        uu = -uu;
        v = -v;
    }
    const int w = Gegenrichtung[u(g.Richtung)];
    const bool offen[4] = {f.OffenOben && w != kOben, f.OffenUnten && w != kUnten,
                           f.OffenLinks && w != kLinks, f.OffenRechts && w != kRechts};
    int wahl = -1;
    const bool hin[4] = {v<0, v> 0, uu<0, uu> 0};
    // Later directions overwrite earlier ones, so a sideways step wins. A ghost at column 10, row
    // 5 aiming at column 14, row 11 goes right when right and down are both open.
    for (int d = 0; d < 4; ++d) {
        if (hin[d] && offen[d]) {
            wahl = d;
        }
    }
    // Next comes a step up or down once the target row is reached, or sideways once the column is,
    // then any open way; -1 holds the ghost only when nothing but turning round is open.
    if (wahl < 0) {
        const bool gerade[4] = {v == 0, v == 0, uu == 0, uu == 0};
        for (int d = 0; d < 4; ++d) {
            if (gerade[d] && offen[d]) {
                wahl = d;
            }
        }
    }
    if (wahl < 0) {
        for (int d = 0; d < 4; ++d) {
            if (offen[d]) {
                wahl = d;
            }
        }
    }
    return wahl;
}

} // namespace knusperjagd
