// The seven numbered sounds every game shares.
#include "Registry.h"
#include "Synth.h"

#include <cmath>
#include <numbers>

namespace {

using namespace assets;
using namespace assets::synth;

// Rising chime: C5 E5 G5 C6 bells.
Samples start()
{
    Samples out = bellRun({523.25, 659.25, 783.99, 1046.5}, 0.11, 0.9, 0.4);
    normalise(out, 0.7f);
    return out;
}

// Soft two-note question: G4 then C5, rounded sine.
Samples frage()
{
    Samples out;
    mixAt(out, tone(392.0, 0.35, 0.5, 5.0), 0.0);
    mixAt(out, tone(523.25, 0.5, 0.5, 4.0), 0.2);
    normalise(out, 0.6f);
    return out;
}

// Low buzz: a square-ish wave at 110 Hz, two short pulses.
Samples fehler()
{
    const int n = samplesFor(0.45);
    Samples out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double gate = (t < 0.18 || t > 0.24) ? 1.0 : 0.0;
        const double v = oddPartials(2 * std::numbers::pi * 110.0 * t, 7);
        const double env = std::min(1.0, (0.45 - t) / 0.03);
        out[static_cast<std::size_t>(i)] = static_cast<float>(0.4 * gate * env * v);
    }
    normalise(out, 0.55f);
    return out;
}

Samples whoosh()
{
    Samples out = noiseSweep(300.0, 4000.0, 0.5, 0.8, 7);
    normalise(out, 0.6f);
    return out;
}

// Fanfare: G4 C5 E5 short, then a held G5 chord.
Samples tada()
{
    Samples out = bellRun({392.0, 523.25, 659.25}, 0.12, 0.25, 0.4);
    for (double f : {783.99, 987.77, 1174.66}) {
        mixAt(out, tone(f, 0.9, 0.3, 2.5), 0.36);
    }
    normalise(out, 0.7f);
    return out;
}

// Click: a very short high blip.
Samples blip()
{
    Samples out = tone(1800.0, 0.04, 0.6, 60.0);
    normalise(out, 0.6f);
    return out;
}

Samples ding()
{
    Samples out = bell(1318.5, 1.2, 0.5);
    normalise(out, 0.6f);
    return out;
}

const bool registered = [] {
    registerSound("shell", "START.WAV", start);
    registerSound("shell", "FRAGE.WAV", frage);
    registerSound("shell", "FEHLER.WAV", fehler);
    registerSound("shell", "WHOOSH.WAV", whoosh);
    registerSound("shell", "TADA.WAV", tada);
    registerSound("shell", "BLIP.WAV", blip);
    registerSound("shell", "ding.wav", ding);
    return true;
}();

} // namespace
