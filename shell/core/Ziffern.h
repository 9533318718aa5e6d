#pragma once

#include <string>
#include <vector>

namespace shell {

// Index of the blank digit picture.
constexpr int kLeer = 10;

// How a display writes a number beyond its digits.
struct ZiffernRegel {
    // Places always written, with zeros in front; with none, the number 0 shows blank.
    int mindestStellen = 0;
    // A number with more digits than places: all nines (it never runs into a
    // neighbour) or all blank.
    enum class Ueberlauf { Neunen, Leer };
    Ueberlauf ueberlauf = Ueberlauf::Neunen;
};

// Digit picture indices for a number shown in `stellen` places, units first
// (element 0 is the units place). Places above the highest digit are blank;
// a negative number, and text that is not a number, show blank everywhere.
std::vector<int> ziffernFuer(long long zahl, int stellen, ZiffernRegel regel = {});
std::vector<int> ziffernFuer(const std::string& text, int stellen, ZiffernRegel regel = {});

} // namespace shell
