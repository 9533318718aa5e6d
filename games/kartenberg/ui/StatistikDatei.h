#pragma once

#include "kartenberg/statistik/Statistik.h"

#include <optional>
#include <string>

namespace shell {
class Umgebung;
}

namespace kartenberg {

// The statistics file "kartenberg.txt": the won and the lost count on two lines.
std::string StatistikDatei(const shell::Umgebung& u);

// The counts the file holds now, without a word when it cannot be read.
std::optional<StatistikZaehler> StatistikAufPlatte(const shell::Umgebung& u);

// Reads the counts; a file that cannot be read or holds no two counts is reported and
// leaves the counts as they were.
bool StatistikLesen(shell::Umgebung& u, StatistikZaehler& zaehler);

// Writes the counts. The new file replaces the old one in one step, so a failed write
// is reported and leaves the old file whole.
bool StatistikSchreiben(shell::Umgebung& u, const StatistikZaehler& zaehler);

} // namespace kartenberg
