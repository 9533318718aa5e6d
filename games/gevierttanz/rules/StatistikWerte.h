#pragma once

#include "kartenberg/statistik/Statistik.h"

#include <optional>
#include <string>
#include <vector>

namespace gevierttanz {

// What the statistics file "reigenfeld.txt" keeps: the won and lost counts and, as its
// third line, the card-picture set.
struct StatistikStand {
    kartenberg::StatistikZaehler zaehler;
    int Kartensatz = 1;
};

std::vector<std::string> statistikZeilen(const StatistikStand& stand);

// The values of a file (see shell::werteAus): nothing when there are fewer than three or
// one is no whole number; a card set outside 1 to 3 counts as set 1.
std::optional<StatistikStand> statistikAus(const std::vector<std::string>& werte);

} // namespace gevierttanz
