#pragma once

#include <cstdint>
#include <limits>

namespace shell {

class BesteListe;

// The best-mark test: does a score beat the lowest score of the best list, so that an
// early entry can be offered while a game runs?

// True when the score is strictly greater than the fifth best score.
bool IstBestmarke(std::int32_t Punktestand, std::int32_t FuenfterBester);

// The fifth and lowest score of the list (entry 4 of lstPunkte), where the higher score
// is the better. The check gives no place for beating a fifth score that is missing (a
// short file) or not a whole number, so the test agrees with it: the lowest whole-number
// score the list holds stands in, and `ohneZahl` where it holds none (the largest
// number: none can be beaten).
std::int32_t FuenfterBester(const BesteListe& liste,
                            std::int32_t ohneZahl = std::numeric_limits<std::int32_t>::max());

} // namespace shell
