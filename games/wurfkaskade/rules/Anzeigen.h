#pragma once

#include "shell/core/Ziffern.h"

#include <vector>

namespace wurfkaskade {

class Spiel;

// The three digit displays of the main window, as digit pictures per place, units
// first (shell::kLeer the blank).
std::vector<int> pointsDigits(const Spiel& spiel);  // imgDiggi(0..3): Zwischenstand
std::vector<int> totalDigits(const Spiel& spiel);   // imgErgibt(0..4): Punktestand
std::vector<int> attemptDigits(const Spiel& spiel); // imgVersuche(0..1): Versuch

} // namespace wurfkaskade
