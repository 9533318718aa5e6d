/*
 * Turns the score, total and attempt into per-place digit lists through shell::ziffernFuer,
 * passing 0 or -1 in place of a display that should be hidden.
 */
#include "wurfkaskade/rules/Anzeigen.h"

#include "wurfkaskade/rules/Spiel.h"

namespace wurfkaskade {

std::vector<int> zwischenstandZiffern(const Spiel& spiel)
{
    // No points show as a blank display, not as 0.
    return shell::ziffernFuer(spiel.zwischenstandGezeigt() ? spiel.Zwischenstand() : 0, 4);
}

std::vector<int> punktestandZiffern(const Spiel& spiel)
{
    return shell::ziffernFuer(spiel.punktestandGezeigt() ? spiel.Punktestand() : -1, 5, {2});
}

std::vector<int> versuchZiffern(const Spiel& spiel)
{
    // SpielBegonnen is false only before the first game, and then -1 is passed instead of Versuch.
    return shell::ziffernFuer(spiel.SpielBegonnen() ? spiel.Versuch() : -1, 2, {1});
}

} // namespace wurfkaskade
