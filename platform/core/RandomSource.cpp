/*
 * Implements the two random sources. MtRandomSource maps raw 32-bit mt19937 outputs onto [lo, hi]
 * and redraws any output from the incomplete top block, so each result is equally likely.
 * ScriptedRandomSource hands out queued values first in, first out. clockSeed folds the clock's
 * tick count into 32 bits for seeding.
 */
#include "platform/core/RandomSource.h"

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {

MtRandomSource::MtRandomSource(std::uint32_t seed) : engine_(seed) {}

int MtRandomSource::draw(int lo, int hi)
{
    // A reversed or one-value range returns lo without using an engine value.
    if (hi <= lo) {
        return lo;
    }
    // Done in 64 bits: draw(INT_MIN, INT_MAX) gives a range of 2^32, which 32-bit arithmetic
    // cannot hold.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    const std::uint64_t span = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    // The largest multiple of range not above 2^32; for range 6, 2^32 % 6 = 4, so the top 4 raw
    // values are redrawn and each remainder 0..5 is equally frequent. For range 2^32 nothing is
    // rejected.
    const std::uint64_t limit = span - span % range;
    std::uint64_t value = 0;
    do {
        value = engine_();
    } while (value >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(value % range));
}

ScriptedRandomSource::ScriptedRandomSource(std::vector<int> values)
    : values_(values.begin(), values.end())
{
}

void ScriptedRandomSource::push(int value)
{
    values_.push_back(value);
}

void ScriptedRandomSource::push(const std::vector<int>& values)
{
    values_.insert(values_.end(), values.begin(), values.end());
}

int ScriptedRandomSource::draw(int lo, int hi)
{
    if (values_.empty()) {
        throw std::logic_error("scripted random source ran out of values");
    }
    const int value = values_.front();
    // The value is taken off before the range check, so a draw that throws still uses it up.
    values_.pop_front();
    if (value < lo || value > hi) {
        throw std::logic_error("scripted value " + std::to_string(value) + " outside " +
                               std::to_string(lo) + ".." + std::to_string(hi));
    }
    return value;
}

std::uint32_t clockSeed()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folding the high half into the low half lets changes in both halves of the tick count reach
    // the seed.
    return static_cast<std::uint32_t>(now ^ (now >> 32));
}

} // namespace platform
