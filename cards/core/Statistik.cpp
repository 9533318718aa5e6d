/*
 * Reads, writes, counts and merges a patience's won and lost games. A save runs through
 * zusammenfuehrenUndSchreiben: abgleichen merges the file's counts now into this copy's counts,
 * the result is written, and only a write that held makes the counts the new abgeglichen base.
 * zurueckgesetzt_ is set from zuruecksetzen until a save holds, and while it is set abgleichen
 * keeps the counts as they stand. Counts stop at the largest 32-bit number.
 */
#include "cards/core/Statistik.h"

#include "cards/core/CardPictures.h"

#include "shell/core/Werte.h"

#include <algorithm>
#include <limits>

namespace cards {

namespace {
constexpr std::int32_t kGroesste = std::numeric_limits<std::int32_t>::max();
}

std::int32_t einsMehr(std::int32_t anzahl)
{
    // The check comes before the addition, so the addition never overflows.
    return anzahl < kGroesste ? anzahl + 1 : kGroesste;
}

namespace {
std::int32_t plusNeue(std::int32_t datei, std::int32_t abgeglichen, std::int32_t jetzt)
{
    // In 64 bits the difference cannot overflow. Counts now below the base, as after a reset, add
    // nothing. Example: base 3 and now 4 give 1 new game.
    const std::int64_t neue = std::max<std::int64_t>(0, std::int64_t{jetzt} - abgeglichen);
    // datei + neue is formed in 64 bits and then capped: a file at kMax plus 2 new games stays at
    // kMax.
    return static_cast<std::int32_t>(std::min<std::int64_t>(kGroesste, datei + neue));
}
} // namespace

StatistikZaehler zusammenfuehren(const StatistikZaehler& datei, const StatistikZaehler& abgeglichen,
                                 const StatistikZaehler& jetzt)
{
    return {plusNeue(datei.AnzahlGewonnen, abgeglichen.AnzahlGewonnen, jetzt.AnzahlGewonnen),
            plusNeue(datei.AnzahlVerloren, abgeglichen.AnzahlVerloren, jetzt.AnzahlVerloren)};
}

std::vector<std::string> statistikZeilen(const StatistikStand& stand, StatistikForm form)
{
    // Line order is won, lost and then the set, the order statistikAus reads back.
    std::vector<std::string> zeilen{std::to_string(stand.zaehler.AnzahlGewonnen),
                                    std::to_string(stand.zaehler.AnzahlVerloren)};
    if (form == StatistikForm::MitKartensatz) {
        zeilen.push_back(std::to_string(stand.Kartensatz));
    }
    return zeilen;
}

namespace {
std::optional<int> kartensatzAus(const std::vector<std::string>& werte, StatistikForm form)
{
    if (form == StatistikForm::Zaehler) {
        // The two-line form reports set 1 without looking for a third value.
        return 1;
    }
    // Any int is accepted here, so a number outside 1 to 3 becomes set 1 instead of failing the
    // read. werte[2] exists because statistikAus checked the size first.
    const auto satz = shell::ganzeZahl(werte[2], std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
    if (!satz) {
        return std::nullopt;
    }
    return isCardSet(static_cast<int>(*satz)) ? static_cast<int>(*satz) : 1;
}
} // namespace

std::optional<StatistikStand> statistikAus(const std::vector<std::string>& werte,
                                           StatistikForm form)
{
    // Values beyond the form's lines are ignored.
    if (werte.size() < (form == StatistikForm::MitKartensatz ? 3u : 2u)) {
        return std::nullopt;
    }
    const auto gewonnen = shell::ganzeZahl(werte[0], 0, kGroesste);
    const auto verloren = shell::ganzeZahl(werte[1], 0, kGroesste);
    const auto satz = kartensatzAus(werte, form);
    if (!gewonnen || !verloren || !satz) {
        return std::nullopt;
    }
    return StatistikStand{
        {static_cast<std::int32_t>(*gewonnen), static_cast<std::int32_t>(*verloren)}, *satz};
}

void Statistik::uebernehmen(const StatistikZaehler& datei)
{
    zaehler_ = datei;
    abgeglichen_ = datei;
    // The file just read is the base, and no reset is pending.
    zurueckgesetzt_ = false;
}

void Statistik::gewonnen()
{
    zaehler_.AnzahlGewonnen = einsMehr(zaehler_.AnzahlGewonnen);
}

void Statistik::verloren()
{
    zaehler_.AnzahlVerloren = einsMehr(zaehler_.AnzahlVerloren);
}

void Statistik::zuruecksetzen()
{
    zaehler_ = {};
    zurueckgesetzt_ = true;
}

void Statistik::abgleichen(const StatistikZaehler& datei)
{
    if (!zurueckgesetzt_) {
        // Without a pending reset, the counts become the file's counts plus this copy's new games.
        // With a pending reset, they stay as they are.
        zaehler_ = zusammenfuehren(datei, abgeglichen_, zaehler_);
    }
    // The base moves to the file in either case, so the next merge adds only games counted after
    // this point.
    abgeglichen_ = datei;
}

void Statistik::gespeichert()
{
    abgeglichen_ = zaehler_;
    zurueckgesetzt_ = false;
}

bool Statistik::zusammenfuehrenUndSchreiben(const StatistikZugriff& datei, int kartensatz)
{
    // An unreadable file skips the merge, and the counts are written as they stand.
    if (const auto jetzt = datei.aufPlatte()) {
        abgleichen(jetzt->zaehler);
    }
    if (!datei.schreiben({zaehler_, kartensatz})) {
        // On a failed write the pending reset stays, so the next save still writes the reset
        // counts.
        return false;
    }
    gespeichert();
    return true;
}

std::optional<Balken> balkenAnteile(const StatistikZaehler& zaehler)
{
    // Summed in 64 bits, since kMax + kMax would overflow 32 bits.
    const std::int64_t summe =
        std::int64_t{zaehler.AnzahlGewonnen} + std::int64_t{zaehler.AnzahlVerloren};
    // No game at all gives nothing instead of a division by zero.
    if (summe <= 0) {
        return std::nullopt;
    }
    const auto gesamt = static_cast<double>(summe);
    return Balken{zaehler.AnzahlGewonnen / gesamt, zaehler.AnzahlVerloren / gesamt};
}

} // namespace cards
