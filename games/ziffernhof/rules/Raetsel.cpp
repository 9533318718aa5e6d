/*
 * Maps the box-by-box cell numbers to rows and columns, checks a square for repeats and builds
 * complete squares by random backtracking. QuadratBauen hands an empty square to platzieren, which
 * places digit 1 into boxes 0 to 3, then digit 2, and so on. Each cell is tested with passt
 * against its row and column only; boxes need no test, since this order puts each digit once into
 * each box.
 */
#include "ziffernhof/rules/Raetsel.h"

#include "platform/core/RandomSource.h"

#include <vector>

namespace ziffernhof {

namespace {

struct Lage {
    int reihe;
    int spalte;
};

Lage lage(int index)
{
    // Example: index 6 is box 1, place 2, so row 0*2 + 2/2 + 1 = 2 and column 1*2 + 0 + 1 = 3.
    const int box = index / 4;
    const int platz = index % 4;
    return {(box / 2) * 2 + platz / 2 + 1, (box % 2) * 2 + platz % 2 + 1};
}

// The digit d may stand on cell c: the cell is empty and its row and column lack d.
bool passt(const Quadrat& q, int c, int d)
{
    if (q[static_cast<std::size_t>(c)] != 0) {
        return false;
    }
    const Lage l = lage(c);
    for (int i = 0; i < FeldAnzahl; ++i) {
        const Lage m = lage(i);
        if (q[static_cast<std::size_t>(i)] == d && (m.reihe == l.reihe || m.spalte == l.spalte)) {
            return false;
        }
    }
    return true;
}

// Places digit d into box b and all that follow (next box, then next digit).
bool platzieren(Quadrat& q, int d, int b, platform::RandomSource& zufall)
{
    if (d > 4) {
        return true;
    }
    std::vector<int> kandidaten;
    for (int c = 4 * b; c < 4 * b + 4; ++c) {
        if (passt(q, c, d)) {
            kandidaten.push_back(c);
        }
    }
    // After box 3 the next digit starts again at box 0; digit 5 ends the recursion as success.
    const int naechsteZiffer = b == 3 ? d + 1 : d;
    const int naechsteBox = b == 3 ? 0 : b + 1;
    while (!kandidaten.empty()) {
        const int k = zufall.draw(0, static_cast<int>(kandidaten.size()) - 1);
        const int c = kandidaten[static_cast<std::size_t>(k)];
        q[static_cast<std::size_t>(c)] = d;
        if (platzieren(q, naechsteZiffer, naechsteBox, zufall)) {
            return true;
        }
        // Undo and drop the cell so the next draw picks among the rest; an emptied list returns
        // false to the caller's pending choice.
        q[static_cast<std::size_t>(c)] = 0;
        kandidaten.erase(kandidaten.begin() + k);
    }
    return false;
}

} // namespace

bool FeldLage(int index, int& Reihe, int& Spalte)
{
    if (index < 0 || index >= FeldAnzahl) {
        return false;
    }
    const Lage l = lage(index);
    Reihe = l.reihe;
    Spalte = l.spalte;
    return true;
}

bool OhneDoppelte(const Quadrat& q)
{
    // Counters per row, column and box, indexed by digit 1 to 4; slot 0 stays unused.
    std::array<std::array<int, 5>, 4> reihen{}, spalten{}, boxen{};
    for (int i = 0; i < FeldAnzahl; ++i) {
        const int d = q[static_cast<std::size_t>(i)];
        if (d < 1 || d > 4) {
            continue;
        }
        const Lage l = lage(i);
        const auto u = static_cast<std::size_t>(d);
        if (++reihen[static_cast<std::size_t>(l.reihe - 1)][u] > 1 ||
            ++spalten[static_cast<std::size_t>(l.spalte - 1)][u] > 1 ||
            ++boxen[static_cast<std::size_t>(i / 4)][u] > 1) {
            return false;
        }
    }
    return true;
}

Quadrat QuadratBauen(platform::RandomSource& zufall)
{
    Quadrat q{};
    platzieren(q, 1, 0, zufall);
    return q;
}

} // namespace ziffernhof
