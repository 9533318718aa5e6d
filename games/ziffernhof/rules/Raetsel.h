#pragma once

#include <array>

namespace platform {
class RandomSource;
}

namespace ziffernhof {

// Sixteen cells numbered box by box: index / 4 is the box (0 top left, 1 top right,
// 2 bottom left, 3 bottom right), index % 4 the place in it in the same order.
inline constexpr int FeldAnzahl = 16;

// A square of digits 1 to 4 in cell order; 0 for an empty cell.
using Quadrat = std::array<int, FeldAnzahl>;

// Row and column (1 to 4, from the top and from the left) of a cell; false and both
// unchanged for an index outside 0 to 15.
bool FeldLage(int index, int& Reihe, int& Spalte);

// True when no row, no column and no 2 x 2 box holds a digit twice (empty cells
// hold none).
bool OhneDoppelte(const Quadrat& q);

// A complete square: every digit once in each row, column and box. The digits are
// placed 1 to 4, each into the boxes 0 to 3, on a random cell of the box that meets
// the digit in neither its row nor its column; a dead end goes back to the last choice
// that had another cell, so the build always ends.
Quadrat QuadratBauen(platform::RandomSource& zufall);

} // namespace ziffernhof
