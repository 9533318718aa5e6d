#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kartenberg {

// Won and lost games of a patience with statistics, as its statistics file keeps them.
struct StatistikZaehler {
    std::int32_t AnzahlGewonnen = 0;
    std::int32_t AnzahlVerloren = 0;
};

// One more game; a count that has reached the largest 32-bit number stays there.
std::int32_t einsMehr(std::int32_t anzahl);

// What a copy of the game saves after its games while another copy may have saved
// since: the file's counts now plus what this copy counted since it last read or wrote
// the file (its counts then: abgeglichen), each stopping at the largest 32-bit number.
StatistikZaehler zusammenfuehren(const StatistikZaehler& datei, const StatistikZaehler& abgeglichen,
                                 const StatistikZaehler& jetzt);

// The file's lines: the won count, then the lost count.
std::vector<std::string> statistikZeilen(const StatistikZaehler& zaehler);

// The counts from the first two values of a file (see shell::werteAus); nothing when
// there are fewer or one is not a whole number from 0 to the largest 32-bit number.
std::optional<StatistikZaehler> statistikAus(const std::vector<std::string>& werte);

// Heights of the won and the lost bar as shares of all games (they add up to 1);
// nothing when no game was played. The sum is formed without overflow.
struct Balken {
    double gewonnen = 0;
    double verloren = 0;
};
std::optional<Balken> balkenAnteile(const StatistikZaehler& zaehler);

} // namespace kartenberg
