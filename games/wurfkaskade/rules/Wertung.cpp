#include "wurfkaskade/rules/Wertung.h"

#include <algorithm>

namespace wurfkaskade {

namespace {

using Counts = std::array<int, 7>;

// How many dice show each face; values outside 1..6 are not counted.
Counts countFaces(const Wurf& wurf)
{
    Counts counts{};
    for (int value : wurf) {
        if (value >= 1 && value <= 6) {
            ++counts[static_cast<std::size_t>(value)];
        }
    }
    return counts;
}

int singles(const Counts& counts)
{
    return 100 * counts[1] + 50 * counts[5];
}

} // namespace

bool IstStrasse(const Wurf& wurf)
{
    Wurf sorted = wurf;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        if (sorted[i] + 1 != sorted[i + 1]) {
            return false;
        }
    }
    return true;
}

bool SindFuenfGleiche(const Wurf& wurf)
{
    return std::all_of(wurf.begin(), wurf.end(), [&](int value) { return value == wurf[0]; });
}

int WurfBewerten(const Wurf& wurf)
{
    if (IstStrasse(wurf) || SindFuenfGleiche(wurf)) {
        return TopScore;
    }
    Counts counts = countFaces(wurf);
    for (int face = 1; face <= 6; ++face) {
        auto& count = counts[static_cast<std::size_t>(face)];
        if (count >= 3) {
            count -= 3;
            return (face == 1 ? 1000 : 100 * face) + singles(counts);
        }
    }
    return singles(counts);
}

} // namespace wurfkaskade
