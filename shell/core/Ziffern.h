#pragma once

#include <string>
#include <vector>

namespace shell {

// Index of the blank digit picture.
constexpr int kLeer = 10;

// Digit picture indices for a number shown in `places` places, units first
// (element 0 is the units place). Blank before the first digit; 0, negative
// numbers and text that is not a number show blank everywhere; a number with more
// digits than places shows all nines, so it never runs into a neighbour.
std::vector<int> ziffernFuer(long long value, int places);
std::vector<int> ziffernFuer(const std::string& text, int places);

} // namespace shell
