#pragma once

#include "gevierttanz/rules/StatistikWerte.h"

#include <optional>
#include <string>

namespace shell {
class Umgebung;
}

namespace gevierttanz {

// The statistics file "reigenfeld.txt": won and lost counts and the card set.
std::string StatistikDatei(const shell::Umgebung& u);

// The file's values now, without a word when it cannot be read.
std::optional<StatistikStand> StatistikAufPlatte(const shell::Umgebung& u);

// The file's values; a file that cannot be read or holds no three values is reported,
// and nothing is returned.
std::optional<StatistikStand> StatistikLesen(shell::Umgebung& u);

// Writes the three lines. The new file replaces the old one in one step, so a failed
// write is reported and leaves the old file whole.
bool StatistikSchreiben(shell::Umgebung& u, const StatistikStand& stand);

} // namespace gevierttanz
