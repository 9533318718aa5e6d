#pragma once

#include "shell/core/Ziffern.h"

#include <vector>

namespace wurfkaskade {

class Spiel;

// The three digit displays of the main window, as digit pictures per place, units
// first (shell::kLeer the blank).
std::vector<int> zwischenstandZiffern(const Spiel& spiel); // imgDiggi(0..3): Zwischenstand
std::vector<int> punktestandZiffern(const Spiel& spiel);   // imgErgibt(0..4): Punktestand
std::vector<int> versuchZiffern(const Spiel& spiel);       // imgVersuche(0..1): Versuch

} // namespace wurfkaskade
