// The throws: the user's with the choice of a place, the computer players' by their
// preference table, and the spinning dice between them.
#include "augenspitz/rules/Spiel.h"
#include "augenspitz/rules/Texte.h"

#include "shell/core/Wuerfel.h"

namespace augenspitz {

namespace {

// Multiplikator is indexed by the user's places 1..3, and index 0 is unused. Stellenwert is
// indexed by a computer's places 0..2.
constexpr std::array<int, 4> Multiplikator{0, 1, 10, 100}; // the user's places 1..3
constexpr std::array<int, 3> Stellenwert{1, 10, 100};      // a computer's places 0..2

} // namespace

// A 6 tries hundreds, tens, units. A 1 or 2 tries units first. A 3 or 4 tries tens first, and so
// does a 5 except at throw 2, where it tries hundreds first.
std::array<int, 3> Platzfolge(int wert, int SpielerWurfNr)
{
    constexpr std::array<int, 3> einerZuerst{0, 1, 2};
    constexpr std::array<int, 3> zehnerZuerst{1, 0, 2};
    constexpr std::array<int, 3> hunderterZuerst{2, 1, 0};
    switch (wert) {
    case 1:
    case 2:
        return einerZuerst;
    case 5:
        return SpielerWurfNr == 2 ? hunderterZuerst : zehnerZuerst;
    case 6:
        return hunderterZuerst;
    default:
        return zehnerZuerst;
    }
}

void Spiel::ZeigeWuerfeln()
{
    m_imgNeuerWurf = true;
    m_imgWuerfeln = true;
    m_lblInfo = texte::KlickeWuerfeln;
}

// Works only while the throw is offered. It starts the spin and asks the window to start its
// timers.
Ergebnis Spiel::Wuerfeln()
{
    if (!m_imgWuerfeln) {
        return {};
    }
    m_lblInfo.clear();
    m_imgWuerfeln = false;
    m_imgNeuerWurf = false;
    m_spinnt = true;
    Ergebnis e = angenommen();
    e.drehenStarten = true;
    return e;
}

void Spiel::DrehphaseWeiter()
{
    // Cycles 0, 1, 2, 0, so the die shows pictures 7 to 9 in turn.
    m_Drehphase = (m_Drehphase + 1) % DrehBilder;
}

void Spiel::SpielerWuerfelDrehen()
{
    if (m_spinnt) {
        DrehphaseWeiter();
        m_imgWurf[0] = Dreh + m_Drehphase;
    }
}

// Ends the user's spin with a random value. At the first two throws the user picks a place. At the
// third the value goes to the only place left, so a 4 landing in place 2 adds 40.
Ergebnis Spiel::SpielerWuerfelt()
{
    if (!m_spinnt) {
        return {};
    }
    m_spinnt = false;
    m_lblGewonnen.clear();
    m_imgNeuerWurf = false;
    m_imgWuerfeln = false;
    m_Wurfwert = shell::ZufallsWurf(zufall_);
    m_SpielerWurfNr += 1;
    m_imgWurf[0] = m_Wurfwert;
    for (int c = 1; c < SpielerAnzahl; ++c) {
        m_WurfText[static_cast<std::size_t>(c)].clear();
    }
    m_imgAuswahl.fill(false);
    // If Helga began the round, the user's third throw is its last and the round is evaluated.
    // Otherwise the computers follow, starting with 1.
    if (m_SpielerWurfNr > 2) {
        for (std::size_t i = 1; i <= 3; ++i) {
            if (m_imgWurf[i] == LeererWuerfel) {
                m_Wurfsumme[0] += m_Wurfwert * Multiplikator[i];
                m_lblErgebnis[0] = std::to_string(m_Wurfsumme[0]);
                m_imgWurf[i] = m_Wurfwert;
                break;
            }
        }
        if (m_RundenBeginner[1]) {
            return RundeAuswerten();
        }
        return ComputerAnimation(1);
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        if (m_imgWurf[i] == LeererWuerfel) {
            // Only an empty place that is not already taken is offered.
            m_imgAuswahl[i] = !m_StelleBelegt[i];
            m_lblInfo = texte::TreffeAuswahl;
            m_imgAuswahlTreffen = true;
        }
    }
    return angenommen();
}

Ergebnis Spiel::Auswahl(int index)
{
    // Rejects indices outside 1..3 and places not on offer. A 5 put in place 2 adds 50 to the
    // user's sum.
    if (index < 1 || index > 3 || !m_imgAuswahl[static_cast<std::size_t>(index)]) {
        return {};
    }
    const auto i = static_cast<std::size_t>(index);
    m_imgWurf[0] = LeererWuerfel;
    m_imgAuswahlTreffen = false;
    m_StelleBelegt[i] = true;
    m_Wurfsumme[0] += m_Wurfwert * Multiplikator[i];
    m_lblErgebnis[0] = std::to_string(m_Wurfsumme[0]);
    m_imgWurf[i] = m_Wurfwert;
    m_imgAuswahl.fill(false);
    m_imgWuerfeln = false;
    m_lblInfo.clear();
    return ComputerAnimation(1);
}

Ergebnis Spiel::ComputerAnimation(int computer)
{
    m_AktuellerComputer = computer;
    Ergebnis e = angenommen();
    e.computerDrehenStarten = true;
    return e;
}

void Spiel::ComputerWuerfelDrehen()
{
    // Ticks that arrive while no computer is current are ignored.
    if (m_AktuellerComputer < 1 || m_AktuellerComputer >= SpielerAnzahl) {
        return;
    }
    m_ComputerDreht[static_cast<std::size_t>(m_AktuellerComputer)] = true;
    DrehphaseWeiter();
}

Ergebnis Spiel::ComputerWurfStoppen()
{
    // Stops every computer die. With no computer current the throw goes back to the user.
    m_ComputerDreht.fill(false);
    if (m_AktuellerComputer >= 1 && m_AktuellerComputer < SpielerAnzahl) {
        return ComputerWuerfelt(m_AktuellerComputer);
    }
    ZeigeWuerfeln();
    return angenommen();
}

// One throw of computer player c; the last throw of the round evaluates it.
Ergebnis Spiel::ComputerWuerfelt(int c)
{
    const auto ci = static_cast<std::size_t>(c);
    m_imgWuerfeln = false;
    const int wert = shell::ZufallsWurf(zufall_);
    m_WurfText[ci] = m_SpielerName[ci] + std::string(texte::WuerfeltEine) + std::to_string(wert);
    // The value takes the first empty place in Platzfolge order. A 5 at throw 2 adds 500 if the
    // hundreds are free, or else 50 in the tens.
    for (int k : Platzfolge(wert, m_SpielerWurfNr)) {
        int& platz = m_Platz[ci][static_cast<std::size_t>(k)];
        if (platz == LeererWuerfel) {
            platz = wert;
            m_Wurfsumme[ci] += wert * Stellenwert[static_cast<std::size_t>(k)];
            break;
        }
    }
    m_lblErgebnis[ci] = std::to_string(m_Wurfsumme[ci]);
    const std::size_t naechster = (ci + 1) % SpielerAnzahl;
    // The next index wraps from 3 to 0. If the user began, Marlene's throw in the third turn is
    // the round's last and the round is evaluated.
    if (m_SpielerWurfNr >= 3 && m_RundenBeginner[naechster]) {
        return RundeAuswerten();
    }
    // Otherwise the next computer throws. After Marlene the user is offered the next throw.
    if (c < SpielerAnzahl - 1) {
        return ComputerAnimation(c + 1);
    }
    ZeigeWuerfeln();
    return angenommen();
}

} // namespace augenspitz
