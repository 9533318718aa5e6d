// The evaluation of a round, the start of the next one and the end of a game.
#include "augenspitz/rules/Spiel.h"
#include "augenspitz/rules/Texte.h"
#include "shell/core/Bestmarke.h"

#include <algorithm>
#include <charconv>

namespace augenspitz {

namespace {

// A number text as the evaluation reads it, a 16-bit integer; anything else is 0.
int alsZahl(const std::string& text)
{
    int zahl = 0;
    std::from_chars(text.data(), text.data() + text.size(), zahl);
    return zahl;
}

} // namespace

// The four numbers in text order, as the sorted list keeps them: with three digits
// each that is their numeric order. A tie at the top moves nothing and the user begins.
Ergebnis Spiel::RundeAuswerten()
{
    std::vector<std::string> lstErgebnis(m_lblErgebnis.begin(), m_lblErgebnis.end());
    std::sort(lstErgebnis.begin(), lstErgebnis.end());
    const int hoechste = alsZahl(lstErgebnis[3]);
    const int zweite = alsZahl(lstErgebnis[2]);
    std::size_t gewinner = 0;
    if (hoechste != zweite) {
        for (std::size_t i = 0; i < SpielerAnzahl; ++i) {
            if (alsZahl(m_lblErgebnis[i]) == hoechste) {
                gewinner = i;
            }
        }
        m_lblGewonnen = m_SpielerName[gewinner] + std::string(texte::HatMit) +
                        std::to_string(hoechste) + std::string(texte::Gewonnen);
        for (std::size_t i = 0; i < SpielerAnzahl; ++i) {
            m_Guthaben[i] += i == gewinner ? 3 : -1;
        }
    }
    m_imgNaechsterLevel = true;
    m_imgNeuerWurf = true;
    m_lblInfo = texte::KlickeNaechsterLevel;
    m_RundenBeginner.fill(false);
    m_Wurfsumme.fill(0);
    m_RundenBeginner[gewinner] = true;
    m_Punktestand = m_Guthaben[0];
    if (shell::IstBestmarke(m_Punktestand, m_FuenfterBester)) {
        m_imgBeste = true;
    }
    ZeigeGuthaben();
    return GuthabenAufgebraucht();
}

// The end of a game when a credit is used up; the user's own end comes first.
Ergebnis Spiel::GuthabenAufgebraucht()
{
    Ergebnis e = angenommen();
    if (m_Punktestand < 1) {
        e.sounds.push_back(shell::Klang::Fehler);
        e.meldung = Meldung::SpielerOhneGuthaben;
    } else if (Verlierer() != 0) {
        e.sounds.push_back(shell::Klang::Fehler);
        e.meldung = Meldung::ComputerOhneGuthaben;
        e.spielEnde = true;
    }
    return e;
}

int Spiel::Verlierer() const
{
    for (int c = SpielerAnzahl - 1; c >= 1 && m_Punktestand > 0; --c) {
        if (m_Guthaben[static_cast<std::size_t>(c)] < 1) {
            return c;
        }
    }
    return 0;
}

Ergebnis Spiel::NeueSpielrunde()
{
    m_imgWurf.fill(LeererWuerfel);
    m_StelleBelegt.fill(false);
    for (int c = 1; c < SpielerAnzahl; ++c) {
        m_Platz[static_cast<std::size_t>(c)].fill(LeererWuerfel);
        m_WurfText[static_cast<std::size_t>(c)].clear();
    }
    int beginner = 0;
    for (int i = 0; i < SpielerAnzahl; ++i) {
        if (m_RundenBeginner[static_cast<std::size_t>(i)]) {
            beginner = i;
        }
    }
    m_SpielerWurfNr = 0;
    m_lblGewonnen = m_SpielerName[static_cast<std::size_t>(beginner)] + std::string(texte::Beginnt);
    if (beginner == 0) {
        ZeigeWuerfeln();
        return angenommen();
    }
    return ComputerAnimation(beginner);
}

} // namespace augenspitz
