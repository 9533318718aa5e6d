/*
 * Builds the same three displays as fixed arrays through digitRow; a hidden display is written as
 * 0 with no minimum places, which leaves every place BlankDigit.
 */
#include "wurfkaskade/rules/Displays.h"

#include "wurfkaskade/rules/Spiel.h"

namespace wurfkaskade {

std::array<int, 4> pointsDigits(const Spiel& spiel)
{
    // No points show as a blank display, not as 0.
    const int points = spiel.pointsShown() ? spiel.Zwischenstand() : 0;
    return digitRow<4>(points, 0);
}

std::array<int, 5> totalDigits(const Spiel& spiel)
{
    if (!spiel.totalShown()) {
        return digitRow<5>(0, 0);
    }
    // With a minimum of two places, a total of 7 gives {7, 0, 10, 10, 10}.
    return digitRow<5>(spiel.Punktestand(), 2);
}

std::array<int, 2> attemptDigits(const Spiel& spiel)
{
    if (!spiel.SpielBegonnen()) {
        return digitRow<2>(0, 0);
    }
    // With a minimum of one place, attempt 12 gives {2, 1} and attempt 5 gives {5, 10}.
    return digitRow<2>(spiel.Versuch(), 1);
}

} // namespace wurfkaskade
