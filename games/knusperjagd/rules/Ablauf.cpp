// The game loop: a tick, collisions, scoring, lives, levels, turns and the ready phase.
#include "knusperjagd/rules/Spielablauf.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

constexpr std::array<std::int32_t, 3> kExtraLebenAb{10000, 50000, 100000};

} // namespace

const char* tonDatei(Ton ton)
{
    switch (ton) {
    case Ton::EssePunkt:
        return "essepunkt.wav";
    case Ton::EsseFrucht:
        return "essefrucht.wav";
    case Ton::EsseGeist:
        return "essegeist.wav";
    case Ton::Tot:
        return "tot.wav";
    case Ton::ExtraLeben:
        return "extraleben.wav";
    case Ton::Startmusik:
        return "startmusik.wav";
    }
    return "";
}

Spielablauf::Spielablauf(platform::RandomSource& zufall) : zufall_(zufall) {}

// A command gathers its result in e_ and hands it over whole.
void Spielablauf::beginne()
{
    e_ = Ergebnis{};
    e_.zeichnen.reserve(16);
}

Ergebnis Spielablauf::neuesSpiel(int spielerzahl)
{
    beginne();
    if (Spiel.SpielAktiv) {
        return std::move(e_);
    }
    Spiel.Spielerzahl = spielerzahl == 2 ? 2 : 1;
    if (Spiel.Spielerzahl == 2) {
        Spiel.AktiverSpieler = 0;
        SpielerSpeicher[1].Leben = 3;
        SpielerSpeicher[1].NeuStart = true;
    }
    Spieler.Punktzahl = 0;
    SpielStarten();
    Spiel.SpielAktiv = true;
    Spiel.Tempofaktor = 1;
    return std::move(e_);
}

void Spielablauf::SpielStarten()
{
    Spieler.Leben = 3;
    Spieler.Stufe = 1;
    Spieler.Punktzahl = 0;
    Spieler.NeuStart = true;
    Spieler.Takte = 0;
    // A fruit left over from an earlier game must not be eaten unseen.
    Spieler.FruchtDa = false;
    Spieler.FruchtWeg = false;
    LabyrinthAufbauen();
    FigurenSetzen();
    StatusZeichnen();
    ton(Ton::Startmusik);
    PlayIntro();
}

Ergebnis Spielablauf::tick(const Tasten& tasten)
{
    beginne();
    SpielerZustand& s = Spieler;
    SpielerBewegen(tasten);
    GeisterBewegen();
    KollisionenPruefen();
    FigurenLoeschen();
    const float tf = static_cast<float>(Spiel.Tempofaktor);
    if (s.Takte == 5000.0f / tf || (s.Takte >= 4000.0f / tf && !s.FruchtDa && !s.FruchtWeg)) {
        HintergrundZurueck(kFruchtX, kFruchtY, 5);
        s.FruchtWeg = true;
    }
    s.Takte += 1;
    if (s.Gefressen && (s.Erwischt || s.PunkteUebrig > 0)) {
        // Also in the tick the figure is caught, so that no eaten dot stays on screen.
        const int r = s.Richtung;
        e_.zeichnen.push_back({Zeichenbefehl::Art::Zelle, Figur[0].AltX + RichtungX[u(r)] * 16 + 8,
                               Figur[0].AltY + RichtungY[u(r)] * 16 + 8});
    }
    if (s.Erwischt) {
        FressDied();
    } else if (s.PunkteUebrig > 0) {
        if (s.Takte == 4000.0f / tf) {
            FigurZeichnen(kFruchtX, kFruchtY, fruchtBildX(s.Stufe), fruchtBildY(s.Stufe), 5);
            s.FruchtDa = true;
            s.FruchtWeg = false;
        }
        FigurenZeichnen();
    } else {
        LevelGeschafft();
    }
    return std::move(e_);
}

void Spielablauf::LevelGeschafft()
{
    SpielerZustand& s = Spieler;
    s.Takte = 0;
    s.Stufe = std::min(s.Stufe + 1, 8);
    s.NeuStart = true;
    s.FruchtDa = false;
    s.FruchtWeg = false;
    PunkteAddieren(1000);
    StatusZeichnen();
    LabyrinthAufbauen();
    FigurenSetzen();
    ton(Ton::Startmusik);
    PlayIntro();
}

void Spielablauf::KollisionenPruefen()
{
    SpielerZustand& s = Spieler;
    for (int i = 1; i <= 4; ++i) {
        GeistDaten& g = Geist[u(i)];
        if (std::abs(g.X - s.X) < 16 && std::abs(g.Y - s.Y) < 16) {
            if (g.Angst > 0) {
                ton(Ton::EsseGeist);
                ++s.GeisterKette;
                PunkteAddieren(GeistPunkte[u(std::clamp(s.GeisterKette, 1, 4) - 1)]);
                g.Augen = true;
                g.Angst = 0;
                g.Tempo *= 2;
                if (Spiel.Tempofaktor == 1) {
                    // Eyes move two pixels a tick: they must meet the centres and the door.
                    g.X &= ~1;
                    g.Y &= ~1;
                    g.Versatz &= ~1;
                }
            } else if (!g.Augen && !s.Erwischt) {
                s.Erwischt = true;
                ton(Ton::Tot);
            }
        }
        if (g.Augen) {
            Figur[u(i)].BildX = kAugenBildX;
        }
    }
    if (s.FruchtDa && !s.FruchtWeg && std::abs(s.X - 232) <= 15 && s.Y == 280) {
        s.FruchtDa = false;
        PunkteAddieren(s.Stufe * 500);
        ton(Ton::EsseFrucht);
    }
}

void Spielablauf::PunkteAddieren(std::int32_t punkte)
{
    SpielerZustand& s = Spieler;
    const std::int32_t vorher = s.Punktzahl;
    s.Punktzahl += punkte;
    for (const std::int32_t schwelle : kExtraLebenAb) {
        if (vorher < schwelle && s.Punktzahl >= schwelle) {
            ExtraLeben();
        }
    }
    if (Spiel.Rekord < s.Punktzahl) {
        Spiel.Rekord = s.Punktzahl;
    }
}

void Spielablauf::ExtraLeben()
{
    ++Spieler.Leben;
    ton(Ton::ExtraLeben);
    StatusZeichnen();
}

void Spielablauf::FressDied()
{
    Spieler.Erwischt = false;
    --Spieler.Leben;
    const int aktiv = Spiel.AktiverSpieler;
    SpielerSpeicher[u(aktiv)] = Spieler;
    if (Spiel.Spielerzahl == 2 && SpielerSpeicher[u(1 - aktiv)].Leben > 0) {
        labyrinth.inhalteTauschen();
        PunkteZeichnen();
        Spiel.AktiverSpieler = 1 - aktiv;
        Spieler = SpielerSpeicher[u(Spiel.AktiverSpieler)];
        e_.turnWechsel = true;
        if (Spieler.FruchtDa) {
            // The maze was painted anew without the fruit: it is off the board.
            Spieler.FruchtDa = false;
            Spieler.FruchtWeg = true;
        }
        if (Spieler.NeuStart) {
            SpielStarten();
            return;
        }
    }
    if (Spieler.Leben > 0) {
        StatusZeichnen();
        PunkteAddieren(0);
        FigurenSetzen();
        PlayIntro();
        return;
    }
    Spiel.SpielAktiv = false;
    e_.zeichnen.push_back({Zeichenbefehl::Art::StatusLeer});
    e_.spielEnde = true;
}

void Spielablauf::laden(std::int32_t rekord)
{
    Spiel.Tempofaktor = 1;
    Spiel.SpielAktiv = false;
    Spiel.Rekord = rekord;
}

Bereitschritt Spielablauf::BereitTakt()
{
    BereitPhase = true;
    ++BereitSchritt;
    if (BereitSchritt >= (Spieler.NeuStart ? 9 : 6)) {
        BereitSchritt = 0;
        BereitPhase = false;
        return {false, true};
    }
    return {BereitSchritt % 2 == 1, false};
}

} // namespace knusperjagd
