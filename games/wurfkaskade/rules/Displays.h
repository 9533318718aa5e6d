#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace wurfkaskade {

class Spiel;

// Digit picture frmDigital.imgDiggi(10): a blank place.
inline constexpr int BlankDigit = 10;

// A number written right-aligned into a row of digit places, index 0 the units;
// at least minDigits places are written (leading zeros), the places above the
// number's first digit stay blank.
template <std::size_t Places> std::array<int, Places> digitRow(int number, int minDigits)
{
    std::array<int, Places> row;
    row.fill(BlankDigit);
    number = std::max(number, 0);
    for (std::size_t place = 0; place < Places; ++place) {
        if (number == 0 && static_cast<int>(place) >= minDigits) {
            break;
        }
        row[place] = number % 10;
        number /= 10;
    }
    return row;
}

// The three digit displays of the main window, as digit pictures per place.
std::array<int, 4> pointsDigits(const Spiel& spiel);  // imgDiggi(0..3): Zwischenstand
std::array<int, 5> totalDigits(const Spiel& spiel);   // imgErgibt(0..4): Punktestand
std::array<int, 2> attemptDigits(const Spiel& spiel); // imgVersuche(0..1): Versuch

} // namespace wurfkaskade
