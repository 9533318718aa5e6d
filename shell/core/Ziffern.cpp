/*
 * Turns a number into per-place digit picture indices, units first, with kLeer for blank places.
 */
#include "shell/core/Ziffern.h"

#include "shell/core/BesteListe.h"

#include <algorithm>

namespace shell {

std::vector<int> ziffernFuer(long long zahl, int stellen, ZiffernRegel regel)
{
    std::vector<int> out(static_cast<std::size_t>(std::max(stellen, 0)), kLeer);
    if (zahl < 0) {
        return out;
    }
    long long grenze = 1;
    // This is 10 to the power stellen: with 3 places, 1234 reaches 1000 and shows 999 or all
    // blank.
    for (int i = 0; i < stellen; ++i) {
        grenze *= 10;
    }
    if (zahl >= grenze) {
        if (regel.ueberlauf == ZiffernRegel::Ueberlauf::Leer) {
            return out;
        }
        zahl = grenze - 1;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Leading zeros stop once mindestStellen places are written: 42 in four places with
        // mindestStellen 3 gives 2, 4, 0, kLeer, and 0 with none is all blank.
        if (zahl == 0 && static_cast<int>(i) >= regel.mindestStellen) {
            break;
        }
        out[i] = static_cast<int>(zahl % 10);
        zahl /= 10;
    }
    return out;
}

std::vector<int> ziffernFuer(const std::string& text, int stellen, ZiffernRegel regel)
{
    std::int32_t zahl = 0;
    if (!BesteListe::alsZahl(text, zahl)) {
        return ziffernFuer(-1LL, stellen, regel);
    }
    return ziffernFuer(static_cast<long long>(zahl), stellen, regel);
}

} // namespace shell
