/*
 * Runs one game of dice as a state machine that the main window drives and then reads back.
 * Wuerfeln starts a spin, the window's timer ticks call WuerfelDrehen, and WurfStoppen draws new
 * values for the free dice and scores all five through WurfBewerten. Between throws Halten and
 * Freigeben move dice in and out of the held set, and Uebernehmen adds the throw's points to the
 * total and moves on to the next attempt. Each command returns an Ergebnis naming the sounds,
 * timers and end checks the window must act on, and a refused command returns a default Ergebnis
 * with nothing changed.
 */
#include "wurfkaskade/rules/Spiel.h"

#include "shell/core/Wuerfel.h"
#include "wurfkaskade/rules/Texte.h"

#include <algorithm>

namespace wurfkaskade {

namespace {

// Only angenommen and the sounds are set here, so each caller sets its own timer and end flags on
// the copy it returns.
Ergebnis angenommen(std::vector<shell::Klang> sounds = {})
{
    Ergebnis ergebnis;
    ergebnis.angenommen = true;
    ergebnis.sounds = std::move(sounds);
    return ergebnis;
}

} // namespace

// m_Versuch starts at 0 and no game has begun, so spielLaeuft is false and every throw, hold and
// take is refused until NeuesSpiel.
Spiel::Spiel(platform::RandomSource& zufall) : m_zufall(zufall), m_lblInfo(texte::KlickeNeuesSpiel)
{
}

Ergebnis Spiel::NeuesSpiel()
{
    Ergebnis ergebnis = angenommen({WurfKlang});
    // A spin of the previous game ends here; its pending stop must not throw.
    ergebnis.drehenStoppen = m_dreht;
    m_dreht = false;
    // A new game cancels a pending best-mark check, so a later ExternesEnde returns an unaccepted
    // result and changes nothing.
    m_bestmarkePruefung = false;
    m_SpielBegonnen = true;
    m_Wurfzaehler = 0;
    m_neueSpielrunde = false;
    // SpielZuruecksetzen sets m_Versuch to 1, and from here spielLaeuft holds for twenty attempts.
    SpielZuruecksetzen();
    m_lblInfo = texte::KlickeWuerfeln;
    return ergebnis;
}

void Spiel::SpielZuruecksetzen()
{
    m_Punktestand = 0;
    for (Wuerfel& wuerfel : m_wuerfel) {
        wuerfel.gehalten = false;
    }
    m_Zwischenstand = 0;
    m_Versuch = 1;
    m_lblAuswahl.clear();
    m_lblWurf.clear();
}

Ergebnis Spiel::Wuerfeln()
{
    if (!wuerfelnMoeglich()) {
        return {};
    }
    // The throw is counted at its start, before the dice land; zwischenstandGezeigt takes the
    // running spin back off so the earlier points stay on view.
    ++m_Wurfzaehler;
    m_dreht = true;
    m_wurfelnPfeil = false;
    startpfeilAnhalten();
    m_lblAuswahl.clear();
    m_lblInfo.clear();
    m_lblWurf.clear();
    Ergebnis ergebnis = angenommen();
    ergebnis.drehenStarten = true;
    return ergebnis;
}

void Spiel::WuerfelDrehen()
{
    if (m_dreht) {
        m_Drehbild = (m_Drehbild + 1) % Drehbilder;
    }
}

Ergebnis Spiel::WurfStoppen()
{
    if (!m_dreht) {
        return {};
    }
    // Only free dice get a drawn value; the entries for held dice stay 0 in Gezogen, and
    // WuerfelWerfen skips them.
    const Gezogen gezogen = freieWuerfelZiehen();
    m_dreht = false;
    // NachDemWurf reads the count that Wuerfeln already raised: after throw 1 two throws remain,
    // and after throw 3 only a take is offered.
    NachDemWurf();
    WuerfelWerfen(gezogen);
    // After the third throw m_Wurfzaehler is 3, equal to WuerfeJeVersuch, so the throw arrow goes
    // off.
    m_wurfelnPfeil = wuerfelnMoeglich();
    Ergebnis ergebnis = angenommen({WurfKlang});
    ergebnis.drehenStoppen = true;
    return ergebnis;
}

Spiel::Gezogen Spiel::freieWuerfelZiehen()
{
    Gezogen gezogen{};
    for (std::size_t i = 0; i < m_wuerfel.size(); ++i) {
        if (!m_wuerfel[i].gehalten) {
            gezogen[i] = shell::ZufallsWurf(m_zufall);
        }
    }
    return gezogen;
}

void Spiel::NachDemWurf()
{
    // Counts 1 and 2 still allow throws and holding; at 3 the label asks only for a take and
    // lblAuswahl is emptied.
    const bool weitereWuerfe = m_Wurfzaehler < WuerfeJeVersuch;
    m_lblInfo = weitereWuerfe ? texte::KlickeWuerfelnOderUebernehmen : texte::KlickeUebernehmen;
    ZeigeRestWuerfe();
    m_lblAuswahl = weitereWuerfe ? texte::WaehleWuerfelZumHalten : std::string_view{};
}

void Spiel::ZeigeRestWuerfe()
{
    if (m_Wurfzaehler == 1) {
        m_lblWurf = texte::NochZweiWuerfe;
    } else if (m_Wurfzaehler == 2) {
        m_lblWurf = texte::NochEinWurf;
    } else {
        m_lblWurf.clear();
    }
}

void Spiel::WuerfelWerfen(const Gezogen& gezogen)
{
    for (std::size_t i = 0; i < m_wuerfel.size(); ++i) {
        if (!m_wuerfel[i].gehalten) {
            m_wuerfel[i].wert = gezogen[i];
        }
    }
    // All five values are scored, held dice included, and the result replaces Zwischenstand
    // instead of adding to it.
    m_Zwischenstand = WurfBewerten(WurfListeFuellen());
}

Wurf Spiel::WurfListeFuellen() const
{
    Wurf wurf{};
    std::transform(m_wuerfel.begin(), m_wuerfel.end(), wurf.begin(),
                   [](const Wuerfel& wuerfel) { return wuerfel.wert; });
    return wurf;
}

Ergebnis Spiel::Halten(int wuerfel)
{
    if (!haltenMoeglich(wuerfel)) {
        return {};
    }
    m_wuerfel[static_cast<std::size_t>(wuerfel)].gehalten = true;
    m_wurfelnPfeil = m_wurfelnPfeil && wuerfelnMoeglich(); // no free die left: no arrow
    return angenommen({HaltenKlang});
}

Ergebnis Spiel::Freigeben(int wuerfel)
{
    if (!freigebenMoeglich(wuerfel)) {
        return {};
    }
    m_wuerfel[static_cast<std::size_t>(wuerfel)].gehalten = false;
    m_wurfelnPfeil = true;
    return angenommen({HaltenKlang});
}

Ergebnis Spiel::Uebernehmen()
{
    if (!uebernehmenMoeglich()) {
        return {};
    }
    // The throw count goes back to 0 before the attempt advances, so the new attempt starts with
    // blank dice and no holds.
    m_Wurfzaehler = 0;
    ++m_Versuch;
    for (Wuerfel& wuerfel : m_wuerfel) {
        wuerfel.gehalten = false;
    }
    m_lblWurf.clear();
    m_lblInfo = texte::KlickeWuerfelnNaechsterVersuch;
    m_lblAuswahl.clear();
    // After this take m_Wurfzaehler is 0, so zwischenstandGezeigt turns false while the points
    // live on in Punktestand.
    m_Punktestand += m_Zwischenstand;
    // This is reached by the 19th take, when m_Versuch becomes 20, the last attempt.
    if (m_Versuch == VersucheJeSpiel) {
        m_lblAuswahl = texte::LetzterVersuch;
    }
    Ergebnis ergebnis = angenommen({UebernehmenKlang});
    // The game ends on the 20th take, when m_Versuch goes from 20 to 21 and spielVorbei becomes
    // true.
    ergebnis.spielEnde = spielVorbei();
    m_bestmarkePruefung = ergebnis.spielEnde;
    m_wurfelnPfeil = !ergebnis.spielEnde;
    if (ergebnis.spielEnde) {
        startpfeilAnhalten();
    }
    return ergebnis;
}

bool Spiel::spielLaeuft() const
{
    return m_SpielBegonnen && m_Versuch <= VersucheJeSpiel;
}

bool Spiel::spielVorbei() const
{
    return m_SpielBegonnen && m_Versuch > VersucheJeSpiel;
}

int Spiel::wert(int wuerfel) const
{
    return istWuerfel(wuerfel) ? m_wuerfel[static_cast<std::size_t>(wuerfel)].wert : 0;
}

bool Spiel::gehalten(int wuerfel) const
{
    return istWuerfel(wuerfel) && m_wuerfel[static_cast<std::size_t>(wuerfel)].gehalten;
}

bool Spiel::wuerfelDreht(int wuerfel) const
{
    return m_dreht && istWuerfel(wuerfel) && !gehalten(wuerfel);
}

int Spiel::augenBild(int wuerfel) const
{
    // At a throw count of 0, as at an attempt's start, the blank die shows even though wert still
    // holds the last values.
    return m_Wurfzaehler == 0 ? 0 : wert(wuerfel);
}

int Spiel::freieWuerfel() const
{
    return static_cast<int>(
        std::count_if(m_wuerfel.begin(), m_wuerfel.end(),
                      [](const Wuerfel& wuerfel) { return !wuerfel.gehalten; }));
}

bool Spiel::wuerfelnMoeglich() const
{
    // Example: after two throws with one die free this is true; with all five held, freieWuerfel
    // is 0 and it is false.
    return spielLaeuft() && !m_dreht && m_Wurfzaehler < WuerfeJeVersuch && freieWuerfel() > 0;
}

bool Spiel::uebernehmenMoeglich() const
{
    return spielLaeuft() && !m_dreht && m_Wurfzaehler > 0;
}

// Dice can be held and released after the first and the second throw only,
// never while they spin.
bool Spiel::auswahlMoeglich() const
{
    return spielLaeuft() && !m_dreht && m_Wurfzaehler > 0 && m_Wurfzaehler < WuerfeJeVersuch;
}

bool Spiel::haltenMoeglich(int wuerfel) const
{
    return istWuerfel(wuerfel) && auswahlMoeglich() && !gehalten(wuerfel);
}

bool Spiel::freigebenMoeglich(int wuerfel) const
{
    return auswahlMoeglich() && gehalten(wuerfel);
}

bool Spiel::auswahlPfeil() const
{
    return auswahlMoeglich();
}

bool Spiel::zwischenstandGezeigt() const
{
    // A throw keeps the previous throw's points on view until its dice land.
    const int gewerteteWuerfe = m_Wurfzaehler - (m_dreht ? 1 : 0);
    // Example: during an attempt's first spin the count is 1 and dreht is true, so 0 throws are
    // scored and the display stays blank.
    return gewerteteWuerfe > 0;
}

bool Spiel::punktestandGezeigt() const
{
    // The total shows from the second attempt on, that is, once at least one take has added
    // points.
    return m_SpielBegonnen && m_Versuch > 1;
}

std::string_view Spiel::haltenTip() const
{
    return auswahlMoeglich() ? texte::FreigebenTip : std::string_view{};
}

} // namespace wurfkaskade
