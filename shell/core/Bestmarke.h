#pragma once

#include <cstdint>

namespace shell {

class BesteListe;

// The best-mark test: does a score beat the lowest score of the best list, so that an
// early entry can be offered while a game runs?

// True when the score is strictly greater than the fifth best score.
bool IstBestmarke(std::int32_t Punktestand, std::int32_t FuenfterBester);

// The fifth and lowest score of the list (entry 4 of lstPunkte), where the higher score
// is the better. A fifth score that is not a whole number gives `ersatz`, the file's
// default fifth score. A list read from a short file holds no fifth score, and the
// check gives no place for beating a missing one, so the test agrees with the check:
// the lowest score the list holds stands in, and without any score none can be beaten.
std::int32_t FuenfterBester(const BesteListe& liste, std::int32_t ersatz);

} // namespace shell
