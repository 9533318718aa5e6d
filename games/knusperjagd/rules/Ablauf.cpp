// The game loop: a tick, collisions, scoring, lives, levels, turns and the ready phase.
#include "knusperjagd/rules/Spiel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace knusperjagd {

namespace {

// Turns an int index into std::size_t for std::array access; callers pass only non-negative
// values, since a negative int would wrap.
std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

// Score marks for an extra life; PunkteAddieren grants one for each mark a single addition
// crosses, so going from 9,950 to 10,950 grants exactly one.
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

Spiel::Spiel(platform::RandomSource& zufall) : zufall_(zufall) {}

// A command gathers its result in e_ and hands it over whole.
void Spiel::beginne()
{
    e_ = Ergebnis{};
    e_.zeichnen.reserve(16);
}

// While a game runs this returns an empty result, and any count but 2 means one player. For two
// players the second player's stored state gets three lives and NeuStart, so FressDied starts that
// player's game at the first change of turn.
Ergebnis Spiel::neuesSpiel(int spielerzahl)
{
    beginne();
    if (m_Spiel.SpielAktiv) {
        return std::move(e_);
    }
    m_Spiel.Spielerzahl = spielerzahl == 2 ? 2 : 1;
    if (m_Spiel.Spielerzahl == 2) {
        m_Spiel.AktiverSpieler = 0;
        m_SpielerSpeicher[1].Leben = 3;
        m_SpielerSpeicher[1].NeuStart = true;
    }
    m_Spieler.Punktzahl = 0;
    SpielStarten();
    m_Spiel.SpielAktiv = true;
    m_Spiel.Tempofaktor = 1;
    return std::move(e_);
}

// Puts the active player back to level 1 with three lives, rebuilds the maze, places the figures
// and queues the start music and intro; FressDied also calls it for a player's first turn.
void Spiel::SpielStarten()
{
    m_Spieler.Leben = 3;
    m_Spieler.Stufe = 1;
    m_Spieler.Punktzahl = 0;
    m_Spieler.NeuStart = true;
    m_Spieler.Takte = 0;
    // A fruit left over from an earlier game must not be eaten unseen.
    m_Spieler.FruchtDa = false;
    m_Spieler.FruchtWeg = false;
    LabyrinthAufbauen();
    FigurenSetzen();
    StatusZeichnen();
    ton(Ton::Startmusik);
    PlayIntro();
}

// The figure moves and eats, the ghosts move, and collisions are judged on these new positions
// before the old sprites are erased.
Ergebnis Spiel::tick(const Tasten& tasten)
{
    beginne();
    SpielerZustand& s = m_Spieler;
    SpielerBewegen(tasten);
    GeisterBewegen();
    KollisionenPruefen();
    FigurenLoeschen();
    const float tf = static_cast<float>(m_Spiel.Tempofaktor);
    // With Tempofaktor 1 the fruit is drawn on the tick that takes Takte to 4000, and its square
    // is restored when this check sees 5000. If it was eaten in between, FruchtDa and FruchtWeg
    // are both false, so the square is restored on the next tick and FruchtWeg stops that from
    // repeating.
    if (s.Takte == 5000.0f / tf || (s.Takte >= 4000.0f / tf && !s.FruchtDa && !s.FruchtWeg)) {
        HintergrundZurueck(kFruchtX, kFruchtY, 5);
        s.FruchtWeg = true;
    }
    s.Takte += 1;
    // Without a catch and with no dots left, LevelGeschafft repaints the whole maze, so the eaten
    // cell needs no redraw of its own.
    if (s.Gefressen && (s.Erwischt || s.PunkteUebrig > 0)) {
        // Also in the tick the figure is caught, so that no eaten dot stays on screen.
        const int r = s.Richtung;
        e_.zeichnen.push_back({Zeichenbefehl::Art::Zelle,
                               m_Figur[0].AltX + RichtungX[u(r)] * 16 + 8,
                               m_Figur[0].AltY + RichtungY[u(r)] * 16 + 8});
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

// Takte back to 0 restarts the fruit clock; the level stops rising at 8, and the rebuilt maze
// refills PunkteUebrig.
void Spiel::LevelGeschafft()
{
    SpielerZustand& s = m_Spieler;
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

void Spiel::KollisionenPruefen()
{
    SpielerZustand& s = m_Spieler;
    for (int i = 1; i <= 4; ++i) {
        GeistDaten& g = m_Geist[u(i)];
        // Figure and ghost touch when their centres are under 16 pixels apart on both axes.
        // GeisterKette counts the ghosts eaten since the last pill (SpielerBewegen resets it) and
        // is clamped to 1..4 to index GeistPunkte.
        if (std::abs(g.X - s.X) < 16 && std::abs(g.Y - s.Y) < 16) {
            if (g.Angst > 0) {
                ton(Ton::EsseGeist);
                ++s.GeisterKette;
                PunkteAddieren(GeistPunkte[u(std::clamp(s.GeisterKette, 1, 4) - 1)]);
                g.Augen = true;
                g.Angst = 0;
                g.Tempo *= 2;
                if (m_Spiel.Tempofaktor == 1) {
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
            m_Figur[u(i)].BildX = kAugenBildX;
        }
    }
    // The fruit is eaten on row 280 within 15 pixels of x 232; it is worth 500 per level, 1,500 on
    // level 3.
    if (s.FruchtDa && !s.FruchtWeg && std::abs(s.X - 232) <= 15 && s.Y == 280) {
        s.FruchtDa = false;
        PunkteAddieren(s.Stufe * 500);
        ton(Ton::EsseFrucht);
    }
}

// Adding 0, as FressDied does, crosses no mark and only lets the record follow the score of the
// player who is now active.
void Spiel::PunkteAddieren(std::int32_t punkte)
{
    SpielerZustand& s = m_Spieler;
    const std::int32_t vorher = s.Punktzahl;
    s.Punktzahl += punkte;
    for (const std::int32_t schwelle : kExtraLebenAb) {
        if (vorher < schwelle && s.Punktzahl >= schwelle) {
            ExtraLeben();
        }
    }
    if (m_Spiel.Rekord < s.Punktzahl) {
        m_Spiel.Rekord = s.Punktzahl;
    }
}

void Spiel::ExtraLeben()
{
    ++m_Spieler.Leben;
    ton(Ton::ExtraLeben);
    StatusZeichnen();
}

// With two players and the other still alive, the maze contents are swapped so each keeps their
// own dots, and the turn passes. Play goes on while the now active player has lives, so a
// two-player game ends only when both are out.
void Spiel::FressDied()
{
    m_Spieler.Erwischt = false;
    --m_Spieler.Leben;
    const int aktiv = m_Spiel.AktiverSpieler;
    m_SpielerSpeicher[u(aktiv)] = m_Spieler;
    if (m_Spiel.Spielerzahl == 2 && m_SpielerSpeicher[u(1 - aktiv)].Leben > 0) {
        m_labyrinth.inhalteTauschen();
        PunkteZeichnen();
        m_Spiel.AktiverSpieler = 1 - aktiv;
        m_Spieler = m_SpielerSpeicher[u(m_Spiel.AktiverSpieler)];
        e_.turnWechsel = true;
        if (m_Spieler.FruchtDa) {
            // The maze was painted anew without the fruit: it is off the board.
            m_Spieler.FruchtDa = false;
            m_Spieler.FruchtWeg = true;
        }
        if (m_Spieler.NeuStart) {
            SpielStarten();
            return;
        }
    }
    if (m_Spieler.Leben > 0) {
        StatusZeichnen();
        PunkteAddieren(0);
        FigurenSetzen();
        PlayIntro();
        return;
    }
    m_Spiel.SpielAktiv = false;
    e_.zeichnen.push_back({Zeichenbefehl::Art::StatusLeer});
    e_.spielEnde = true;
}

void Spiel::laden(std::int32_t rekord)
{
    m_Spiel.Tempofaktor = 1;
    m_Spiel.SpielAktiv = false;
    m_Spiel.Rekord = rekord;
}

void Spiel::aufstellen(const Stellung& stellung)
{
    m_Spieler = stellung.Spieler;
    m_SpielerSpeicher = stellung.SpielerSpeicher;
    m_Spiel = stellung.Spiel;
    m_Geist = stellung.Geist;
    m_labyrinth = stellung.labyrinth;
}

Stellung Spiel::stellung() const
{
    return {m_Spieler, m_SpielerSpeicher, m_Spiel, m_Geist, m_labyrinth};
}

SpielerZustand Spiel::spielerSpeicher(int i) const
{
    return m_SpielerSpeicher.at(u(i));
}

GeistDaten Spiel::geist(int i) const
{
    return m_Geist.at(u(i));
}

FigurBild Spiel::figur(int k) const
{
    return m_Figur.at(u(k));
}

// Each call is one step: the phase lasts 9 steps after a new start and 6 after a lost life. After
// a lost life the calls return true, false, true, false, true in the first value, then {false,
// true} with the counter reset.
Bereitschritt Spiel::BereitTakt()
{
    m_BereitPhase = true;
    ++m_BereitSchritt;
    if (m_BereitSchritt >= (m_Spieler.NeuStart ? 9 : 6)) {
        m_BereitSchritt = 0;
        m_BereitPhase = false;
        return {false, true};
    }
    return {m_BereitSchritt % 2 == 1, false};
}

} // namespace knusperjagd
