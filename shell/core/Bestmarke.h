#pragma once

#include <cstdint>
#include <limits>

namespace shell {

class BesteListe;

// The best-mark test: does a score beat the lowest score of the best list, so that an
// early entry can be offered while a game runs?

// True when the score is strictly greater than the fifth best score.
bool IstBestmarke(std::int32_t Punktestand, std::int32_t FuenfterBester);

// The fifth and lowest score of the list, where the higher score is the better: the
// lowest of its five scores (entry 4 of lstPunkte in a list in order). A row whose score
// is missing (a short file) or not a whole number is an open place that the check gives
// to any score, so the test agrees with it: then `offen` stands in (the smallest number:
// every score beats it).
std::int32_t FuenfterBester(const BesteListe& liste,
                            std::int32_t offen = std::numeric_limits<std::int32_t>::min());

} // namespace shell
