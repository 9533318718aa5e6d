/*
 * Scores a five-dice throw. IstStrasse and SindFuenfGleiche catch the top result first. Otherwise
 * augenZaehlen tallies the faces, and WurfBewerten scores the first triple it finds, lowest face
 * first, then adds the remaining ones and fives as singles.
 */
#include "wurfkaskade/rules/Wertung.h"

#include <algorithm>

namespace wurfkaskade {

namespace {

using Anzahlen = std::array<int, 7>;

// How many dice show each face; values outside 1..6 are not counted.
Anzahlen augenZaehlen(const Wurf& wurf)
{
    Anzahlen anzahlen{};
    for (int wert : wurf) {
        if (wert >= 1 && wert <= 6) {
            ++anzahlen[static_cast<std::size_t>(wert)];
        }
    }
    return anzahlen;
}

int einzelne(const Anzahlen& anzahlen)
{
    return 100 * anzahlen[1] + 50 * anzahlen[5];
}

} // namespace

bool IstStrasse(const Wurf& wurf)
{
    Wurf sortiert = wurf;
    std::sort(sortiert.begin(), sortiert.end());
    for (std::size_t i = 0; i + 1 < sortiert.size(); ++i) {
        if (sortiert[i] + 1 != sortiert[i + 1]) {
            return false;
        }
    }
    return true;
}

bool SindFuenfGleiche(const Wurf& wurf)
{
    return std::all_of(wurf.begin(), wurf.end(), [&](int wert) { return wert == wurf[0]; });
}

int WurfBewerten(const Wurf& wurf)
{
    if (IstStrasse(wurf) || SindFuenfGleiche(wurf)) {
        return Hoechstwertung;
    }
    Anzahlen anzahlen = augenZaehlen(wurf);
    for (int auge = 1; auge <= 6; ++auge) {
        auto& count = anzahlen[static_cast<std::size_t>(auge)];
        if (count >= 3) {
            // Taking the triple out first keeps its dice from also scoring as singles. For
            // example, {1, 1, 1, 1, 3} leaves one 1 and scores 1000 + 100 = 1100.
            count -= 3;
            return (auge == 1 ? 1000 : 100 * auge) + einzelne(anzahlen);
        }
    }
    return einzelne(anzahlen);
}

} // namespace wurfkaskade
