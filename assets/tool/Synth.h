#pragma once

#include "Registry.h"

#include <initializer_list>

// Small building blocks for synthesised sounds.
namespace assets::synth {

int samplesFor(double seconds);

// A sine tone with a soft attack and an exponential decay.
Samples tone(double freq, double seconds, double amplitude = 0.5, double decay = 4.0);

// A tone of several partials (relative frequencies and amplitudes), bell-like.
Samples bell(double freq, double seconds, double amplitude = 0.5);

// Bells struck one after another, step seconds apart, each ringing for seconds.
Samples bellRun(std::initializer_list<double> freqs, double step, double seconds,
                double amplitude = 0.5);

// A square-ish wave at phase (radians): the odd partials up to highest, each at 1/k.
double oddPartials(double phase, int highest);

// White noise through a moving low-pass whose cutoff sweeps from f0 to f1.
Samples noiseSweep(double f0, double f1, double seconds, double amplitude = 0.5, unsigned seed = 1);

// Mixes src into dst starting at offset seconds; dst grows as needed.
void mixAt(Samples& dst, const Samples& src, double offsetSeconds);

// Scales so the loudest sample reaches peak.
void normalise(Samples& samples, float peak = 0.8f);

} // namespace assets::synth
