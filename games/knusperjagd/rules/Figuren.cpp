// The sprites: start places, drawing over saved backgrounds, the status bar.
#include "knusperjagd/rules/Spielablauf.h"

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

void Spielablauf::FigurZeichnen(int x, int y, int bildX, int bildY, int k)
{
    int maske = bildX + 128;
    if (k >= 1 && k <= 4) {
        maske = Geist[u(k)].Augen ? kAugenMaskeX : kGeistMaskeX;
    }
    e_.zeichnen.push_back({Zeichenbefehl::Art::Figur, x, y, bildX, bildY, maske, k});
}

void Spielablauf::HintergrundZurueck(int x, int y, int k)
{
    e_.zeichnen.push_back({Zeichenbefehl::Art::Zurueck, x, y, 0, 0, 0, k});
}

void Spielablauf::FigurenLoeschen()
{
    for (int k = 4; k >= 0; --k) {
        HintergrundZurueck(Figur[u(k)].AltX, Figur[u(k)].AltY, k);
    }
}

void Spielablauf::FigurenZeichnen()
{
    SpielerZustand& s = Spieler;
    s.BlinkTakt = (s.BlinkTakt + 1) % 16;
    const FigurBild& f = Figur[0];
    FigurZeichnen(f.NeuX, f.NeuY, f.BildX, f.BildY, 0);
    const int blinkAb = 200 / Spiel.Tempofaktor;
    for (int k = 1; k <= 4; ++k) {
        const int angst = Geist[u(k)].Angst;
        if (angst > 0 && (angst >= blinkAb || s.BlinkTakt > 7)) {
            Figur[u(k)].BildX = kAngstBildX;
        }
        const FigurBild& g = Figur[u(k)];
        FigurZeichnen(g.NeuX, g.NeuY, g.BildX, g.BildY, k);
    }
}

void Spielablauf::FigurenSetzen()
{
    const int tempo = Spiel.Tempofaktor;
    SpielerZustand& s = Spieler;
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
        GeistDaten& g = Geist[u(i)];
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
        Figur[u(k)] = {x, y, x, y, bildX, bildY};
        FigurZeichnen(x, y, bildX, bildY, k);
    };
    setze(0, 208, 360, kLebenBildX, kLebenBildY);
    for (int k = 1; k <= 4; ++k) {
        setze(k, Geist[u(k)].X - 16, Geist[u(k)].Y - 16, (k - 1) * 32, Geist[u(k)].Richtung * 32);
    }
}

void Spielablauf::StatusZeichnen()
{
    Zeichenbefehl b{Zeichenbefehl::Art::Status};
    b.leben = Spieler.Leben;
    b.stufe = Spieler.Stufe;
    e_.zeichnen.push_back(b);
}

void Spielablauf::LabyrinthAufbauen()
{
    Spieler.PunkteUebrig = labyrinth.aufbauen();
    PunkteZeichnen();
}

void Spielablauf::PunkteZeichnen()
{
    e_.zeichnen.push_back({Zeichenbefehl::Art::Labyrinth});
}

} // namespace knusperjagd
