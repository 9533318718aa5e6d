#include "wurfkaskade/rules/Spiel.h"

#include "shell/core/Wuerfel.h"
#include "wurfkaskade/rules/Texte.h"

#include <algorithm>

namespace wurfkaskade {

namespace {

Ergebnis angenommen(std::vector<shell::Klang> sounds = {})
{
    Ergebnis ergebnis;
    ergebnis.angenommen = true;
    ergebnis.sounds = std::move(sounds);
    return ergebnis;
}

} // namespace

Spiel::Spiel(platform::RandomSource& random) : m_random(random), m_lblInfo(texte::ClickNewGame) {}

Ergebnis Spiel::startNewGame()
{
    Ergebnis ergebnis = angenommen({DiceSound});
    // A spin of the previous game ends here; its pending stop must not throw.
    ergebnis.drehenStoppen = m_spinning;
    m_spinning = false;
    m_SpielBegonnen = true;
    m_Wurfzaehler = 0;
    m_neueSpielrunde = false;
    SpielZuruecksetzen();
    m_lblInfo = texte::ClickThrow;
    return ergebnis;
}

void Spiel::SpielZuruecksetzen()
{
    m_Punktestand = 0;
    for (Die& die : m_dice) {
        die.held = false;
    }
    m_Zwischenstand = 0;
    m_Versuch = 1;
    m_lblAuswahl.clear();
    m_lblWurf.clear();
}

Ergebnis Spiel::startThrow()
{
    if (!canThrow()) {
        return {};
    }
    ++m_Wurfzaehler;
    m_spinning = true;
    m_wurfelnPfeil = false;
    startpfeilAnhalten();
    m_lblAuswahl.clear();
    m_lblInfo.clear();
    m_lblWurf.clear();
    Ergebnis ergebnis = angenommen();
    ergebnis.drehenStarten = true;
    return ergebnis;
}

Ergebnis Spiel::WuerfelDrehen()
{
    if (!m_spinning) {
        return {};
    }
    m_Drehbild = (m_Drehbild + 1) % SpinFrameCount;
    return angenommen();
}

Ergebnis Spiel::stopSpin()
{
    if (!m_spinning) {
        return {};
    }
    const Drawn drawn = drawFreeDice();
    m_spinning = false;
    NachDemWurf();
    WuerfelWerfen(drawn);
    m_wurfelnPfeil = canThrow();
    Ergebnis ergebnis = angenommen({DiceSound});
    ergebnis.drehenStoppen = true;
    return ergebnis;
}

Spiel::Drawn Spiel::drawFreeDice()
{
    Drawn drawn{};
    for (std::size_t i = 0; i < m_dice.size(); ++i) {
        if (!m_dice[i].held) {
            drawn[i] = shell::ZufallsWurf(m_random);
        }
    }
    return drawn;
}

void Spiel::NachDemWurf()
{
    const bool moreThrows = m_Wurfzaehler < ThrowsPerAttempt;
    m_lblInfo = moreThrows ? texte::ClickThrowOrTake : texte::ClickTake;
    ZeigeRestWuerfe();
    m_lblAuswahl = moreThrows ? texte::ChooseDiceToHold : std::string_view{};
}

void Spiel::ZeigeRestWuerfe()
{
    if (m_Wurfzaehler == 1) {
        m_lblWurf = texte::TwoThrowsLeft;
    } else if (m_Wurfzaehler == 2) {
        m_lblWurf = texte::OneThrowLeft;
    } else {
        m_lblWurf.clear();
    }
}

void Spiel::WuerfelWerfen(const Drawn& drawn)
{
    for (std::size_t i = 0; i < m_dice.size(); ++i) {
        if (!m_dice[i].held) {
            m_dice[i].value = drawn[i];
        }
    }
    m_Zwischenstand = WurfBewerten(WurfListeFuellen());
}

Wurf Spiel::WurfListeFuellen() const
{
    Wurf wurf{};
    std::transform(m_dice.begin(), m_dice.end(), wurf.begin(),
                   [](const Die& die) { return die.value; });
    return wurf;
}

Ergebnis Spiel::hold(int die)
{
    if (!canHold(die)) {
        return {};
    }
    m_dice[static_cast<std::size_t>(die)].held = true;
    m_wurfelnPfeil = m_wurfelnPfeil && canThrow(); // no free die left: no arrow
    return angenommen({HoldSound});
}

Ergebnis Spiel::release(int die)
{
    if (!canRelease(die)) {
        return {};
    }
    m_dice[static_cast<std::size_t>(die)].held = false;
    m_wurfelnPfeil = true;
    return angenommen({HoldSound});
}

Ergebnis Spiel::takePoints()
{
    if (!canTake()) {
        return {};
    }
    m_Wurfzaehler = 0;
    ++m_Versuch;
    for (Die& die : m_dice) {
        die.held = false;
    }
    m_lblWurf.clear();
    m_lblInfo = texte::ClickThrowNextAttempt;
    m_lblAuswahl.clear();
    m_Punktestand += m_Zwischenstand;
    if (m_Versuch == AttemptsPerGame) {
        m_lblAuswahl = texte::LastAttempt;
    }
    Ergebnis ergebnis = angenommen({TakeSound});
    ergebnis.spielEnde = gameOver();
    m_wurfelnPfeil = !ergebnis.spielEnde;
    if (ergebnis.spielEnde) {
        startpfeilAnhalten();
    }
    return ergebnis;
}

bool Spiel::gameRunning() const
{
    return m_SpielBegonnen && m_Versuch <= AttemptsPerGame;
}

bool Spiel::gameOver() const
{
    return m_SpielBegonnen && m_Versuch > AttemptsPerGame;
}

int Spiel::value(int die) const
{
    return isDie(die) ? m_dice[static_cast<std::size_t>(die)].value : 0;
}

bool Spiel::held(int die) const
{
    return isDie(die) && m_dice[static_cast<std::size_t>(die)].held;
}

bool Spiel::dieSpinning(int die) const
{
    return m_spinning && isDie(die) && !held(die);
}

int Spiel::face(int die) const
{
    return m_Wurfzaehler == 0 ? 0 : value(die);
}

int Spiel::freeDice() const
{
    return static_cast<int>(
        std::count_if(m_dice.begin(), m_dice.end(), [](const Die& die) { return !die.held; }));
}

bool Spiel::canThrow() const
{
    return gameRunning() && !m_spinning && m_Wurfzaehler < ThrowsPerAttempt && freeDice() > 0;
}

bool Spiel::canTake() const
{
    return gameRunning() && !m_spinning && m_Wurfzaehler > 0;
}

// Dice can be held and released after the first and the second throw only,
// never while they spin.
bool Spiel::canChooseDice() const
{
    return gameRunning() && !m_spinning && m_Wurfzaehler > 0 && m_Wurfzaehler < ThrowsPerAttempt;
}

bool Spiel::canHold(int die) const
{
    return isDie(die) && canChooseDice() && !held(die);
}

bool Spiel::canRelease(int die) const
{
    return canChooseDice() && held(die);
}

bool Spiel::diceArrowShown() const
{
    return canChooseDice();
}

bool Spiel::pointsShown() const
{
    // A throw keeps the previous throw's points on view until its dice land.
    const int scoredThrows = m_Wurfzaehler - (m_spinning ? 1 : 0);
    return scoredThrows > 0;
}

bool Spiel::totalShown() const
{
    return m_SpielBegonnen && m_Versuch > 1;
}

std::string_view Spiel::heldDieToolTip() const
{
    return canChooseDice() ? texte::ReleaseDieToolTip : std::string_view{};
}

} // namespace wurfkaskade
