#pragma once

#include <array>

namespace wurfkaskade {

// The five dice as they lie, free and held together, in die order (lstWurf(2)).
using Wurf = std::array<int, 5>;

inline constexpr int Hoechstwertung = 2000;

// The five values, sorted, rise by exactly one from die to die.
bool IstStrasse(const Wurf& wurf);

// All five values are equal.
bool SindFuenfGleiche(const Wurf& wurf);

// Points of the five dice: street or five of a kind 2000; a triple of n scores
// 1000 for ones, else 100 * n, and the two dice left over score as singles;
// without a triple every die scores as a single (100 for a one, 50 for a five).
int WurfBewerten(const Wurf& wurf);

} // namespace wurfkaskade
