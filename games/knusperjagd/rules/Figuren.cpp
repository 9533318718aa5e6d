// The sprites: start places, drawing over saved backgrounds, the status bar.
#include "knusperjagd/rules/Spiel.h"

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

void Spiel::FigurZeichnen(int x, int y, int bildX, int bildY, int k)
{
    int maske = bildX + 128;
    if (k >= 1 && k <= 4) {
        maske = m_Geist[u(k)].Augen ? kAugenMaskeX : kGeistMaskeX;
    }
    e_.zeichnen.push_back({Zeichenbefehl::Art::Figur, x, y, bildX, bildY, maske, k});
}

void Spiel::HintergrundZurueck(int x, int y, int k)
{
    e_.zeichnen.push_back({Zeichenbefehl::Art::Zurueck, x, y, 0, 0, 0, k});
}

void Spiel::FigurenLoeschen()
{
    for (int k = 4; k >= 0; --k) {
        HintergrundZurueck(m_Figur[u(k)].AltX, m_Figur[u(k)].AltY, k);
    }
}

void Spiel::FigurenZeichnen()
{
    SpielerZustand& s = m_Spieler;
    s.BlinkTakt = (s.BlinkTakt + 1) % 16;
    const FigurBild& f = m_Figur[0];
    FigurZeichnen(f.NeuX, f.NeuY, f.BildX, f.BildY, 0);
    const int blinkAb = 200 / m_Spiel.Tempofaktor;
    for (int k = 1; k <= 4; ++k) {
        const int angst = m_Geist[u(k)].Angst;
        if (angst > 0 && (angst >= blinkAb || s.BlinkTakt > 7)) {
            m_Figur[u(k)].BildX = kAngstBildX;
        }
        const FigurBild& g = m_Figur[u(k)];
        FigurZeichnen(g.NeuX, g.NeuY, g.BildX, g.BildY, k);
    }
}

void Spiel::FigurenSetzen()
{
    const int tempo = m_Spiel.Tempofaktor;
    SpielerZustand& s = m_Spieler;
    s.X = 224;
    s.Y = 376;
    s.Richtung = kRechts;
    s.Versatz = 8;
    s.Tempo = tempo;
    s.MundBild = 0;
    s.MundSchritt = 1;
    s.MundTakt = 0;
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
        g.Tempo = tempo;
        g.Draussen = false;
        g.Augen = false;
        g.Angst = 0;
        if (i > 1) {
            g.HausZaehler = 0;
        }
    }
    auto setze = [this](int k, int x, int y, int bildX, int bildY) {
        m_Figur[u(k)] = {x, y, x, y, bildX, bildY};
        FigurZeichnen(x, y, bildX, bildY, k);
    };
    setze(0, 208, 360, kLebenBildX, kLebenBildY);
    for (int k = 1; k <= 4; ++k) {
        setze(k, m_Geist[u(k)].X - 16, m_Geist[u(k)].Y - 16, (k - 1) * 32,
              m_Geist[u(k)].Richtung * 32);
    }
}

void Spiel::StatusZeichnen()
{
    Zeichenbefehl b{Zeichenbefehl::Art::Status};
    b.leben = m_Spieler.Leben;
    b.stufe = m_Spieler.Stufe;
    e_.zeichnen.push_back(b);
}

void Spiel::LabyrinthAufbauen()
{
    m_Spieler.PunkteUebrig = m_labyrinth.aufbauen();
    PunkteZeichnen();
}

void Spiel::PunkteZeichnen()
{
    e_.zeichnen.push_back({Zeichenbefehl::Art::Labyrinth});
}

} // namespace knusperjagd
