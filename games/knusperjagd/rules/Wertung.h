#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace knusperjagd {

// Points of the ghosts eaten after one power pill: 200, 400, 800, then 1600 each.
inline constexpr std::array<std::int32_t, 4> GeistPunkte{200, 400, 800, 1600};

inline std::int32_t geistPunkte(int kette)
{
    return GeistPunkte[static_cast<std::size_t>(std::clamp(kette, 1, 4) - 1)];
}

// The extra lives a score earns when it goes from vorher to nachher: one at each of
// 10000, 50000 and 100000 reached or passed.
inline int extraLeben(std::int32_t vorher, std::int32_t nachher)
{
    int n = 0;
    for (const std::int32_t schwelle : {10000, 50000, 100000}) {
        n += vorher < schwelle && nachher >= schwelle ? 1 : 0;
    }
    return n;
}

// Ticks a power pill frightens the ghosts: fewer on each level.
int angstTakte(int stufe, int tempofaktor);

// The level after a cleared one; levels above 8 play like level 8.
inline int naechsteStufe(int stufe)
{
    return std::min(stufe + 1, 8);
}

// The fruit is eaten on the centre line of row 17, x from 217 to 247.
inline bool fruchtErreicht(int x, int y)
{
    return x >= 217 && x <= 247 && y == 280;
}

inline std::int32_t fruchtPunkte(int stufe)
{
    return stufe * 500;
}

} // namespace knusperjagd
