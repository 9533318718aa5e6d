// The sprites: start places, drawing over saved backgrounds, the status bar.
#include "knusperjagd/rules/Spiel.h"

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

void Spiel::FigurZeichnen(Ergebnis& e, int x, int y, int bildX, int bildY, int k)
{
    int maske = bildX + 128;
    if (k >= 1 && k <= 4) {
        maske = m_Geist[u(k)].Augen ? kAugenMaskeX : kGeistMaskeX;
    }
    e.zeichnen.push_back({Zeichenbefehl::Art::Figur, x, y, bildX, bildY, maske, k});
    m_Gesichert[u(k)] = {x, y};
}

void Spiel::HintergrundZurueck(Ergebnis& e, int x, int y, int k)
{
    e.zeichnen.push_back({Zeichenbefehl::Art::Zurueck, x, y, 0, 0, 0, k});
}

// Each background goes back where it was taken: an eaten ghost's place, rounded down to
// even after it was drawn, would put it a pixel beside its square.
void Spiel::FigurenLoeschen(Ergebnis& e)
{
    for (int k = 4; k >= 0; --k) {
        HintergrundZurueck(e, m_Gesichert[u(k)].x, m_Gesichert[u(k)].y, k);
    }
}

void Spiel::FigurenZeichnen(Ergebnis& e)
{
    SpielerZustand& s = m_Spieler;
    s.BlinkTakt = (s.BlinkTakt + 1) % 16;
    const FigurBild& f = m_Figur[0];
    FigurZeichnen(e, f.NeuX, f.NeuY, f.BildX, f.BildY, 0);
    const int blinkAb = 200 / m_Spiel.Tempofaktor;
    for (int k = 1; k <= 4; ++k) {
        const int angst = m_Geist[u(k)].Angst;
        if (angst > 0 && (angst >= blinkAb || s.BlinkTakt > 7)) {
            m_Figur[u(k)].BildX = kAngstBildX;
        }
        const FigurBild& g = m_Figur[u(k)];
        FigurZeichnen(e, g.NeuX, g.NeuY, g.BildX, g.BildY, k);
    }
}

// The figure and the ghosts on their start places, drawn there.
void Spiel::FigurenSetzen(Ergebnis& e)
{
    SpielerZustand& s = m_Spieler;
    s.X = 224;
    s.Y = 376;
    s.Richtung = kRechts;
    s.Versatz = 8;
    s.Tempo = m_Spiel.Tempofaktor;
    s.MundBild = 0;
    s.MundSchritt = 1;
    s.MundTakt = 0;
    GeisterSetzen();
    auto setze = [this, &e](int k, int x, int y, int bildX, int bildY) {
        m_Figur[u(k)] = {x, y, x, y, bildX, bildY};
        FigurZeichnen(e, x, y, bildX, bildY, k);
    };
    setze(0, 208, 360, kLebenBildX, kLebenBildY);
    for (int k = 1; k <= 4; ++k) {
        setze(k, m_Geist[u(k)].X - 16, m_Geist[u(k)].Y - 16, (k - 1) * 32,
              m_Geist[u(k)].Richtung * 32);
    }
}

// Ghost 1 at the door, leaving it the way the random source says; the others in the house.
void Spiel::GeisterSetzen()
{
    struct Start {
        int x, y, richtung, versatz;
    };
    const Start start[5] = {{},
                            {224, 184, zufall_.draw(kLinks, kRechts), 8},
                            {192, 224, kOben, 8},
                            {224, 240, kUnten, 8},
                            {256, 224, kOben, 0}};
    for (int i = 1; i <= 4; ++i) {
        GeistDaten& g = m_Geist[u(i)];
        g.X = start[i].x;
        g.Y = start[i].y;
        g.Richtung = start[i].richtung;
        g.Versatz = start[i].versatz;
        g.Tempo = m_Spiel.Tempofaktor;
        g.Draussen = false;
        g.Augen = false;
        g.Angst = 0;
        if (i > 1) {
            g.HausZaehler = 0;
        }
    }
}

void Spiel::StatusZeichnen(Ergebnis& e)
{
    Zeichenbefehl b{Zeichenbefehl::Art::Status};
    b.leben = m_Spieler.Leben;
    b.stufe = m_Spieler.Stufe;
    e.zeichnen.push_back(b);
}

void Spiel::LabyrinthAufbauen(Ergebnis& e)
{
    m_Spieler.PunkteUebrig = m_labyrinth.aufbauen();
    PunkteZeichnen(e);
}

void Spiel::PunkteZeichnen(Ergebnis& e)
{
    e.zeichnen.push_back({Zeichenbefehl::Art::Labyrinth});
}

} // namespace knusperjagd
