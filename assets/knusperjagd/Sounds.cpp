// The maze game's own sounds, played from the "Spiele" sub-folder.
#include "Registry.h"
#include "Synth.h"

#include <cmath>
#include <numbers>

namespace {

using namespace assets;
using namespace assets::synth;

// One full turn in radians, used to advance a phase by frequency per sample.
constexpr double kTau = 2 * std::numbers::pi;

// A soft square-ish wave whose frequency glides from f0 to f1.
Samples glide(double f0, double f1, double seconds, double amplitude)
{
    // The frequency moves linearly with t = i/n from f0 towards f1. The phase is summed sample by
    // sample, so the wave stays continuous while the pitch changes. If n is 0, the result is
    // empty.
    const int n = samplesFor(seconds);
    Samples out(static_cast<std::size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double f = f0 + (f1 - f0) * t;
        phase += kTau * f / kSampleRate;
        const double v = oddPartials(phase, 5);
        // The sound fades in over the first 60 samples and out over the last 120. For example, i =
        // 30 gives 0.5. This avoids a click at either end.
        const double env = std::min(1.0, i / 60.0) * std::min(1.0, (n - i) / 120.0);
        out[static_cast<std::size_t>(i)] = static_cast<float>(amplitude * env * v);
    }
    return out;
}

Samples essePunkt()
{
    // A short rise from 330 to 620 Hz lasting 70 ms.
    Samples out = glide(330, 620, 0.07, 0.5);
    normalise(out, 0.45f);
    return out;
}

Samples esseFrucht()
{
    Samples out;
    // Each of the five notes lasts 70 ms and starts 45 ms after the one before. Neighbouring notes
    // therefore overlap by 25 ms, and each bends up 2 %.
    const double noten[] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
    for (int i = 0; i < 5; ++i) {
        mixAt(out, glide(noten[i], noten[i] * 1.02, 0.07, 0.4), 0.045 * i);
    }
    normalise(out, 0.55f);
    return out;
}

Samples esseGeist()
{
    Samples out = glide(200, 1400, 0.28, 0.5);
    // The falling sweep starts at 0.28 s, just as the 280 ms rising sweep ends.
    mixAt(out, glide(1400, 900, 0.12, 0.3), 0.28);
    normalise(out, 0.55f);
    return out;
}

// Falling, wobbling tone and two closing plops.
Samples tot()
{
    const int n = samplesFor(1.3);
    Samples out(static_cast<std::size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch decays from 780 Hz to 780*0.35 = 273 Hz at 1.3 s. A 9 Hz wobble of ±6 % rides
        // on top of it.
        const double f = 780 * std::pow(0.35, t / 1.3) * (1 + 0.06 * std::sin(kTau * 9 * t));
        phase += kTau * f / kSampleRate;
        // The volume stays full until the last 0.1 s, then falls linearly. For example, t = 1.25
        // gives 0.5.
        const double env = std::min(1.0, (1.3 - t) / 0.1);
        out[static_cast<std::size_t>(i)] = static_cast<float>(0.45 * env * std::sin(phase));
    }
    // The two plops start at 1.3 s and 1.45 s, so they come only after the falling tone is over.
    mixAt(out, tone(220, 0.12, 0.5, 18), 1.3);
    mixAt(out, tone(165, 0.16, 0.5, 16), 1.45);
    normalise(out, 0.6f);
    return out;
}

Samples extraLeben()
{
    const Samples lauf = bellRun({1046.5, 1318.5, 1568.0, 2093.0}, 0.07, 0.35, 0.35);
    Samples out = lauf;
    // A second copy of the same run starts 0.32 s later.
    mixAt(out, lauf, 0.32);
    normalise(out, 0.55f);
    return out;
}

// A short, bouncy tune of our own over a walking bass, about four seconds.
Samples startmusik()
{
    // Semitones above C5; -100 is a rest. Eighth notes at 150 beats a minute.
    const int melodie[] = {0, 4, 7,  12, 7,  4, 9,  7,  5, 9, 12, 17, 12, 9, 7, -100,
                           4, 7, 11, 14, 11, 7, 12, 11, 9, 7, 5,  4,  2,  4, 0, -100};
    const int bass[] = {-24, -17, -20, -17, -19, -12, -15, -12,
                        -20, -13, -17, -13, -17, -15, -24, -24};
    const double achtel = 0.125;
    Samples out;
    // Converts semitones above C5 (523.25 Hz) to hertz. For example, 12 gives 1046.5 Hz and -24
    // gives about 130.8 Hz.
    auto hz = [](int halbton) { return 523.25 * std::pow(2.0, halbton / 12.0); };
    for (int i = 0; i < 32; ++i) {
        if (melodie[i] != -100) {
            // Rests are skipped. A glide with the same start and end gives a steady note, cut to
            // 90 % of an eighth so repeated notes stay separate.
            mixAt(out, glide(hz(melodie[i]), hz(melodie[i]), achtel * 0.9, 0.3), i * achtel);
        }
    }
    for (int i = 0; i < 16; ++i) {
        // One bass note for every two eighths, so the 16 notes cover the 32 melody slots.
        mixAt(out, tone(hz(bass[i]), achtel * 1.9, 0.5, 5), i * 2 * achtel);
    }
    // The closing bell enters at 32 eighths, which is 4.0 s, just after the last melody slot.
    mixAt(out, bell(hz(12), 0.6, 0.3), 32 * achtel);
    normalise(out, 0.6f);
    return out;
}

const bool registered = [] {
    registerSound("knusperjagd", "Spiele/essepunkt.wav", essePunkt);
    registerSound("knusperjagd", "Spiele/essefrucht.wav", esseFrucht);
    registerSound("knusperjagd", "Spiele/essegeist.wav", esseGeist);
    registerSound("knusperjagd", "Spiele/tot.wav", tot);
    registerSound("knusperjagd", "Spiele/extraleben.wav", extraLeben);
    registerSound("knusperjagd", "Spiele/startmusik.wav", startmusik);
    return true;
}();

} // namespace
