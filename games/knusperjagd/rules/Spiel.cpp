// The class's own members: the commands, the ready timer and the records as queries.
#include "knusperjagd/rules/Spiel.h"
#include "knusperjagd/rules/Texte.h"

namespace knusperjagd {

namespace {

std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

// The info line starts with the start text until a game begins.
Spiel::Spiel(platform::RandomSource& zufall) : zufall_(zufall), m_Info(texte::StartInfo) {}

Ergebnis Spiel::neuesSpiel(int spielerzahl)
{
    Ergebnis e;
    if (m_Spiel.SpielAktiv) {
        // While a game runs the request yields an empty result.
        return e;
    }
    e.zeichnen.reserve(16);
    // Any value other than 2 means one player.
    m_Spiel.Spielerzahl = spielerzahl == 2 ? 2 : 1;
    if (m_Spiel.Spielerzahl == 2) {
        m_Spiel.AktiverSpieler = 0;
        // Only the second player's stored record is prepared here; the first plays from m_Spieler,
        // set up by SpielStarten.
        m_SpielerSpeicher[1].Leben = 3;
        m_SpielerSpeicher[1].NeuStart = true;
    }
    m_Spieler.Punktzahl = 0;
    m_Info = m_Spiel.Spielerzahl == 2 ? texte::ZweiSpielerAktiv : texte::EinSpielerAktiv;
    e.spielBeginnt = true;
    SpielStarten(e);
    m_Spiel.SpielAktiv = true;
    m_Spiel.Tempofaktor = 1;
    return e;
}

Ergebnis Spiel::tick(const Tasten& tasten)
{
    Ergebnis e;
    if (!schleifeLaeuft()) {
        return e;
    }
    e.zeichnen.reserve(16);
    SpielerZustand& s = m_Spieler;
    SpielerBewegen(e, tasten);
    // Figure, then ghosts, then collisions on the new places, then the old sprites are erased.
    GeisterBewegen();
    KollisionenPruefen(e);
    FigurenLoeschen(e);
    const float tf = static_cast<float>(m_Spiel.Tempofaktor);
    // Clears the fruit square at 5000/tf ticks, or once it is eaten: eating clears FruchtDa but
    // not FruchtWeg. With tf 1, FruchtTakt shows the fruit when Takte reaches 4000, so the later
    // check only fires after it is eaten or at 5000.
    if (s.Takte == 5000.0f / tf || (s.Takte >= 4000.0f / tf && !s.FruchtDa && !s.FruchtWeg)) {
        HintergrundZurueck(e, kFruchtX, kFruchtY, 5);
        s.FruchtWeg = true;
    }
    s.Takte += 1;
    if (s.Gefressen && (s.Erwischt || s.PunkteUebrig > 0)) {
        // Also in the tick the figure is caught, so that no eaten dot stays on screen.
        const int r = s.Richtung;
        e.zeichnen.push_back({Zeichenbefehl::Art::Zelle, m_Figur[0].AltX + RichtungX[u(r)] * 16 + 8,
                              m_Figur[0].AltY + RichtungY[u(r)] * 16 + 8});
    }
    // Exactly one outcome per tick: a lost life, play going on, or a cleared level when no dots
    // are left.
    if (s.Erwischt) {
        FressDied(e);
    } else if (s.PunkteUebrig > 0) {
        FruchtTakt(e);
        FigurenZeichnen(e);
    } else {
        LevelGeschafft(e);
    }
    return e;
}

// The ready text blinks on the odd steps; the ninth step after a new game or level, the
// sixth after a lost life ends the phase.
Ergebnis Spiel::BereitTakt()
{
    Ergebnis e;
    if (!bereitLaeuft()) {
        return e;
    }
    ++m_BereitSchritt;
    // Nine steps after a new game or level, six after a lost life; the count is reset for the next
    // phase.
    if (m_BereitSchritt >= (m_Spieler.NeuStart ? 9 : 6)) {
        m_BereitSchritt = 0;
        m_Bereit = false;
        bereitTexte(false);
        // The window switches from the ready timer to the loop.
        e.schleifeStarten = true;
        return e;
    }
    // Step 1 shows the text, 2 hides it, and so on.
    bereitTexte(m_BereitSchritt % 2 == 1);
    return e;
}

void Spiel::PlayIntro(Ergebnis& e)
{
    m_Bereit = true;
    // A pause left from before is cleared; the step count is already 0 from the phase's end.
    m_Pause = false;
    e.bereitStarten = true;
}

void Spiel::bereitTexte(bool zeigen)
{
    m_BereitText = zeigen ? texte::Bereit : "";
    m_SpielerText.clear();
    if (zeigen && m_Spiel.Spielerzahl == 2) {
        m_SpielerText = texte::SpielerNr + std::to_string(m_Spiel.AktiverSpieler + 1);
    }
}

Ergebnis Spiel::pauseTaste()
{
    Ergebnis e;
    // Before the first step the key is ignored.
    if (!bereitPhase()) {
        return e;
    }
    m_Pause = !m_Pause;
    m_Info = m_Pause ? texte::Pause : "";
    // Pausing stops the ready timer, resuming starts it again.
    e.bereitStoppen = m_Pause;
    e.bereitStarten = !m_Pause;
    return e;
}

Ergebnis Spiel::verlassen()
{
    Ergebnis e;
    e.programmEnde = true;
    return e;
}

Ergebnis Spiel::bestmarkeGeprueft()
{
    if (!m_Spiel.SpielAktiv) {
        m_Info = texte::SpielBeendetNeu;
    }
    return {};
}

void Spiel::laden(std::int32_t rekord)
{
    m_Spiel.Tempofaktor = 1;
    m_Spiel.SpielAktiv = false;
    m_Spiel.Rekord = rekord;
}

SpielerZustand Spiel::spielerSpeicher(int i) const
{
    // at() throws std::out_of_range for an index outside 0..1.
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

} // namespace knusperjagd
