/*
 * Turns the statistics state into file lines and back: first the won and lost lines from
 * kartenberg, then the card set.
 */
#include "gevierttanz/rules/StatistikWerte.h"

#include "cards/core/CardPictures.h"
#include "shell/core/Werte.h"

#include <limits>

namespace gevierttanz {

std::vector<std::string> statistikZeilen(const StatistikStand& stand)
{
    std::vector<std::string> zeilen = kartenberg::statistikZeilen(stand.zaehler);
    zeilen.push_back(std::to_string(stand.Kartensatz));
    return zeilen;
}

std::optional<StatistikStand> statistikAus(const std::vector<std::string>& werte)
{
    // The set is read from the third value.
    if (werte.size() < 3) {
        return std::nullopt;
    }
    const auto zaehler = kartenberg::statistikAus(werte);
    // Any int parses here; the set's range is checked below, so a 9 becomes set 1.
    const auto satz = shell::ganzeZahl(werte[2], std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
    if (!zaehler || !satz) {
        return std::nullopt;
    }
    const int kartensatz = static_cast<int>(*satz);
    return StatistikStand{*zaehler, cards::isCardSet(kartensatz) ? kartensatz : 1};
}

} // namespace gevierttanz
