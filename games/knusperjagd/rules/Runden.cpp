// The course of a game: its start, the fruit's time, a lost life with the change of
// players, the end, and a cleared level.
#include "knusperjagd/rules/Spiel.h"
#include "knusperjagd/rules/Texte.h"
#include "knusperjagd/rules/Wertung.h"

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

void Spiel::SpielStarten(Ergebnis& e)
{
    m_Spieler.Leben = 3;
    m_Spieler.Stufe = 1;
    m_Spieler.Punktzahl = 0;
    StatusZeichnen(e);
    RundeBeginnen(e);
}

// A game or level begins: the full maze, the pieces on their start places, the start
// music and the long ready phase; no fruit yet, also none left over from an earlier game.
void Spiel::RundeBeginnen(Ergebnis& e)
{
    m_Spieler.NeuStart = true;
    m_Spieler.Takte = 0;
    m_Spieler.FruchtDa = false;
    m_Spieler.FruchtWeg = false;
    LabyrinthAufbauen(e);
    FigurenSetzen(e);
    ton(e, Ton::Startmusik);
    PlayIntro(e);
}

// The fruit of the level comes at tick 4000.
void Spiel::FruchtTakt(Ergebnis& e)
{
    SpielerZustand& s = m_Spieler;
    if (s.Takte == 4000.0f / static_cast<float>(m_Spiel.Tempofaktor)) {
        FigurZeichnen(e, kFruchtX, kFruchtY, fruchtBildX(s.Stufe), fruchtBildY(s.Stufe), 5);
        s.FruchtDa = true;
        s.FruchtWeg = false;
    }
}

void Spiel::LevelGeschafft(Ergebnis& e)
{
    m_Spieler.Stufe = naechsteStufe(m_Spieler.Stufe);
    PunkteAddieren(e, 1000);
    StatusZeichnen(e);
    RundeBeginnen(e);
}

void Spiel::FressDied(Ergebnis& e)
{
    m_Spieler.Erwischt = false;
    --m_Spieler.Leben;
    m_SpielerSpeicher[u(m_Spiel.AktiverSpieler)] = m_Spieler;
    if (SpielerWechseln(e) && m_Spieler.NeuStart) {
        SpielStarten(e);
        return;
    }
    if (m_Spieler.Leben > 0) {
        StatusZeichnen(e);
        PunkteAddieren(e, 0);
        FigurenSetzen(e);
        PlayIntro(e);
        return;
    }
    m_Spiel.SpielAktiv = false;
    m_Info = texte::SpielBeendet;
    e.zeichnen.push_back({Zeichenbefehl::Art::StatusLeer});
    e.spielEnde = true;
}

// In a two-player game the other player takes over while they have lives; false when
// the turn stays.
bool Spiel::SpielerWechseln(Ergebnis& e)
{
    const int aktiv = m_Spiel.AktiverSpieler;
    if (m_Spiel.Spielerzahl != 2 || m_SpielerSpeicher[u(1 - aktiv)].Leben <= 0) {
        return false;
    }
    m_labyrinth.inhalteTauschen();
    PunkteZeichnen(e);
    m_Spiel.AktiverSpieler = 1 - aktiv;
    m_Spieler = m_SpielerSpeicher[u(m_Spiel.AktiverSpieler)];
    if (m_Spieler.FruchtDa) {
        // The maze was painted anew without the fruit: it is off the board.
        m_Spieler.FruchtDa = false;
        m_Spieler.FruchtWeg = true;
    }
    return true;
}

} // namespace knusperjagd
