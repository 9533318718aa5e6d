#pragma once

#include <string>
#include <vector>

namespace stapelwacht {

// The card-set setting file: one line holding the card-picture set, 1 to 3.
inline constexpr const char* IniDateiName = "stapelwacht.ini";

// The set a setting file's lines hold. A missing or empty file, a first value that is
// no whole number, or a number outside 1 to 3 all give set 1.
int kartensatzAusZeilen(const std::vector<std::string>& zeilen);

// The lines to write for a set, e.g. {"2"}.
std::vector<std::string> zeilenFuerKartensatz(int kartensatz);

} // namespace stapelwacht
