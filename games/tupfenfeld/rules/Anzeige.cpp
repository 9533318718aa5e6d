/*
 * Splits display values into digits, units place first, using LeereStelle for blank places.
 */
#include "tupfenfeld/rules/Anzeige.h"

namespace tupfenfeld {

// For example, 42 in 6 places gives 2, 4 and four blanks. 1234567 is capped to 999999, and a
// negative value gives only blanks.
std::vector<int> Stellen(std::int64_t wert, int stellen)
{
    std::vector<int> ziffern(static_cast<std::size_t>(stellen), LeereStelle);
    if (wert < 0 || ziffern.empty()) {
        return ziffern;
    }
    std::int64_t grenze = 1;
    for (int i = 0; i < stellen; ++i) {
        grenze *= 10;
    }
    if (wert >= grenze) {
        wert = grenze - 1;
    }
    std::size_t i = 0;
    do {
        ziffern[i++] = static_cast<int>(wert % 10);
        wert /= 10;
    } while (wert > 0 && i < ziffern.size());
    return ziffern;
}

std::vector<int> LevelZiffern(int level)
{
    if (level < 0 || level > 9) {
        return {LeereStelle, LeereStelle};
    }
    return {level, LeereStelle};
}

} // namespace tupfenfeld
