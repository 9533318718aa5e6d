/*
 * Counts won and lost games without passing the largest 32-bit number. Merges this copy's new
 * games into a file that another copy may have written, turns counts into file lines, reads them
 * back from file values and gives them as bar shares.
 */
#include "kartenberg/statistik/Statistik.h"

#include "shell/core/Werte.h"

#include <algorithm>
#include <limits>

namespace kartenberg {

namespace {
constexpr std::int32_t kGroesste = std::numeric_limits<std::int32_t>::max();
}

std::int32_t einsMehr(std::int32_t anzahl)
{
    return anzahl < kGroesste ? anzahl + 1 : kGroesste;
}

namespace {
std::int32_t plusNeue(std::int32_t datei, std::int32_t abgeglichen, std::int32_t jetzt)
{
    // Adds only the games counted since the last sync, never a negative number: file 9, synced 5
    // and now 6 give 9 + 1 = 10. A count below its synced value adds nothing, and the sum is
    // formed in 64 bits before clamping.
    const std::int64_t neue = std::max<std::int64_t>(0, std::int64_t{jetzt} - abgeglichen);
    return static_cast<std::int32_t>(std::min<std::int64_t>(kGroesste, datei + neue));
}
} // namespace

StatistikZaehler zusammenfuehren(const StatistikZaehler& datei, const StatistikZaehler& abgeglichen,
                                 const StatistikZaehler& jetzt)
{
    return {plusNeue(datei.AnzahlGewonnen, abgeglichen.AnzahlGewonnen, jetzt.AnzahlGewonnen),
            plusNeue(datei.AnzahlVerloren, abgeglichen.AnzahlVerloren, jetzt.AnzahlVerloren)};
}

std::vector<std::string> statistikZeilen(const StatistikZaehler& zaehler)
{
    return {std::to_string(zaehler.AnzahlGewonnen), std::to_string(zaehler.AnzahlVerloren)};
}

std::optional<StatistikZaehler> statistikAus(const std::vector<std::string>& werte)
{
    if (werte.size() < 2) {
        return std::nullopt;
    }
    const auto gewonnen = shell::ganzeZahl(werte[0], 0, kGroesste);
    const auto verloren = shell::ganzeZahl(werte[1], 0, kGroesste);
    if (!gewonnen || !verloren) {
        return std::nullopt;
    }
    return StatistikZaehler{static_cast<std::int32_t>(*gewonnen),
                            static_cast<std::int32_t>(*verloren)};
}

std::optional<Balken> balkenAnteile(const StatistikZaehler& zaehler)
{
    const std::int64_t summe =
        std::int64_t{zaehler.AnzahlGewonnen} + std::int64_t{zaehler.AnzahlVerloren};
    // No games means no bars, which also avoids dividing by zero; 3 won and 1 lost give 0.75 and
    // 0.25.
    if (summe <= 0) {
        return std::nullopt;
    }
    const auto gesamt = static_cast<double>(summe);
    return Balken{zaehler.AnzahlGewonnen / gesamt, zaehler.AnzahlVerloren / gesamt};
}

} // namespace kartenberg
