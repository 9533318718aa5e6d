#pragma once

#include "tupfenfeld/rules/Spielfeld.h"

#include <array>
#include <initializer_list>
#include <set>

// Fields for the tests.
namespace tupfenfeld::test {

// No two neighbours share a colour: the colour of a cell steps by one to the right
// and by two downwards (mod 4), over the colours 1 to 4.
inline int ohnePaarFarbe(int k)
{
    return (Spalte(k) + 2 * Zeile(k)) % 4 + 1;
}

inline std::array<int, Zellen> ohnePaar()
{
    std::array<int, Zellen> farben{};
    for (int k = 1; k <= Zellen; ++k) {
        farben[static_cast<std::size_t>(k - 1)] = ohnePaarFarbe(k);
    }
    return farben;
}

// The pair-free field with a single move: cells 1 and 2 share colour 2. Removing them
// leaves 138 stones and no move.
inline std::array<int, Zellen> einZug()
{
    std::array<int, Zellen> farben = ohnePaar();
    farben[0] = farben[1];
    return farben;
}

// Every cell of one colour: one click empties the field.
inline std::array<int, Zellen> einfarbig()
{
    std::array<int, Zellen> farben{};
    farben.fill(1);
    return farben;
}

// Colour c in the given cells over a chequerboard of colours 2 and 3, which gives no
// other cell a neighbour of its colour.
inline std::array<int, Zellen> gruppe(std::initializer_list<int> zellen, int c = 1)
{
    std::array<int, Zellen> farben{};
    for (int k = 1; k <= Zellen; ++k) {
        farben[static_cast<std::size_t>(k - 1)] = (Spalte(k) + Zeile(k)) % 2 == 0 ? 2 : 3;
    }
    for (int k : zellen) {
        farben[static_cast<std::size_t>(k - 1)] = c;
    }
    return farben;
}

inline std::set<int> markierte(const Spielfeld& feld)
{
    std::set<int> zellen;
    for (int k = 1; k <= Zellen; ++k) {
        if (feld.istMarkiert(k)) {
            zellen.insert(k);
        }
    }
    return zellen;
}

} // namespace tupfenfeld::test
