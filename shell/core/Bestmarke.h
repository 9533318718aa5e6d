#pragma once

#include <cstdint>

namespace shell {

class BesteListe;

// The best-mark test: does a score beat the lowest score of the best list, so that an
// early entry can be offered while a game runs?

// True when the score is strictly greater than the fifth best score.
bool IstBestmarke(std::int32_t Punktestand, std::int32_t FuenfterBester);

// The fifth and lowest score of the list (entry 4 of lstPunkte). A list too short or a
// fifth score that is not a whole number gives `ersatz`, the file's default fifth score.
std::int32_t FuenfterBester(const BesteListe& liste, std::int32_t ersatz);

} // namespace shell
