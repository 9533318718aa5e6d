#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

// Reads the values of a data file as the games wrote them: each value ends at a comma
// or at the end of its line, and blanks before it are skipped. "3,7" on one line reads
// like "3" and "7" on two lines; an empty line is one empty value.
std::vector<std::string> werteAus(const std::vector<std::string>& zeilen);

// The first `anzahl` values of the lines, or nothing when they hold fewer.
std::optional<std::vector<std::string>> ersteWerte(const std::vector<std::string>& zeilen,
                                                   std::size_t anzahl);

// A value as a whole number from min to max: an optional sign and decimal digits,
// blanks around it allowed; nothing for any other text or a number out of range.
std::optional<long long> ganzeZahl(const std::string& wert, long long min, long long max);

} // namespace shell
