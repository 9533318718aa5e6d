/*
 * Builds mono float samples at kSampleRate from a decaying sine. bell sums four such tones, and
 * bellRun staggers bells, both through mixAt. mixAt grows its target, so an empty vector ends up
 * as long as the longest part. noiseSweep gives the same noise for the same seed, and normalise
 * rescales a finished mix.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace assets::synth {

int samplesFor(double seconds)
{
    // Truncates: 0.5 seconds gives 11025 samples.
    return static_cast<int>(seconds * kSampleRate);
}

Samples tone(double freq, double seconds, double amplitude, double decay)
{
    Samples out(static_cast<std::size_t>(samplesFor(seconds)));
    const double attack = 0.005;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A linear rise over 5 ms (about 110 samples) times the exponential decay; tail below then
        // falls to zero over the last 10 ms.
        const double env = std::min(1.0, t / attack) * std::exp(-decay * t);
        const double tail = std::min(1.0, (seconds - t) / 0.01);
        out[i] =
            static_cast<float>(amplitude * env * tail * std::sin(2 * std::numbers::pi * freq * t));
    }
    return out;
}

Samples bell(double freq, double seconds, double amplitude)
{
    static const double ratios[] = {1.0, 2.0, 2.76, 5.4};
    static const double levels[] = {1.0, 0.5, 0.3, 0.12};
    Samples out;
    for (int k = 0; k < 4; ++k) {
        // Partials at 1, 2, 2.76 and 5.4 times freq decay at rates 3, 5, 7 and 9, so the higher
        // ones fade first.
        mixAt(out, tone(freq * ratios[k], seconds, amplitude * levels[k], 3.0 + 2.0 * k), 0.0);
    }
    return out;
}

Samples bellRun(std::initializer_list<double> freqs, double step, double seconds, double amplitude)
{
    Samples out;
    int i = 0;
    for (double freq : freqs) {
        mixAt(out, bell(freq, seconds, amplitude), step * i++);
    }
    return out;
}

double oddPartials(double phase, int highest)
{
    double v = 0.0;
    for (int k = 1; k <= highest; k += 2) {
        v += std::sin(k * phase) / k;
    }
    return v;
}

Samples noiseSweep(double f0, double f1, double seconds, double amplitude, unsigned seed)
{
    Samples out(static_cast<std::size_t>(samplesFor(seconds)));
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    double low = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double x = t / seconds;
        const double cutoff = f0 + (f1 - f0) * x;
        // Coefficient of a one-pole low-pass: at a cutoff of 1000 Hz, exp(-2π·1000/22050) ≈ 0.75,
        // so alpha ≈ 0.25.
        const double alpha = 1.0 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
        low += alpha * (noise(engine) - low);
        // sin(πx) is zero at both ends and 1 halfway.
        const double env = std::sin(std::numbers::pi * x);
        out[i] = static_cast<float>(amplitude * env * low);
    }
    return out;
}

void mixAt(Samples& dst, const Samples& src, double offsetSeconds)
{
    const auto start = static_cast<std::size_t>(samplesFor(offsetSeconds));
    if (dst.size() < start + src.size()) {
        // New samples are zero, and sums may exceed 1; normalise or the clamp in writeWav bounds
        // them.
        dst.resize(start + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[start + i] += src[i];
    }
}

void normalise(Samples& samples, float peak)
{
    float loudest = 0.0f;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Silent or empty input is left unchanged.
    if (loudest > 0.0f) {
        for (float& s : samples) {
            s *= peak / loudest;
        }
    }
}

} // namespace assets::synth
