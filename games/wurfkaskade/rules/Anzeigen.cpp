#include "wurfkaskade/rules/Anzeigen.h"

#include "wurfkaskade/rules/Spiel.h"

namespace wurfkaskade {

std::vector<int> pointsDigits(const Spiel& spiel)
{
    // No points show as a blank display, not as 0.
    return shell::ziffernFuer(spiel.pointsShown() ? spiel.Zwischenstand() : 0, 4);
}

std::vector<int> totalDigits(const Spiel& spiel)
{
    return shell::ziffernFuer(spiel.totalShown() ? spiel.Punktestand() : -1, 5, {2});
}

std::vector<int> attemptDigits(const Spiel& spiel)
{
    return shell::ziffernFuer(spiel.SpielBegonnen() ? spiel.Versuch() : -1, 2, {1});
}

} // namespace wurfkaskade
