#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace platform {

// Every random draw of the games goes through this interface, so the rules are
// deterministic in tests. Programs use MtRandomSource seeded from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A whole number from lo to hi, both included (lo <= hi).
    virtual int draw(int lo, int hi) = 0;

    // Fisher-Yates shuffle built on draw(), the same on every standard library.
    template <typename T> void shuffle(std::vector<T>& items)
    {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[static_cast<std::size_t>(i)],
                      items[static_cast<std::size_t>(draw(0, i))]);
        }
    }
};

// Bounded draw over std::mt19937 by rejection, independent of the library's
// distributions (which differ between implementations).
class MtRandomSource : public RandomSource {
public:
    explicit MtRandomSource(std::uint32_t seed);
    int draw(int lo, int hi) override;

private:
    std::mt19937 engine_;
};

// Test source: hands out queued values in order; a value outside [lo, hi] or an
// empty queue is a test error and throws.
class ScriptedRandomSource : public RandomSource {
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(std::vector<int> values);
    void push(int value);
    void push(const std::vector<int>& values);
    int draw(int lo, int hi) override;
    std::size_t remaining() const { return values_.size(); }

private:
    std::deque<int> values_;
};

// A seed from the clock, for the programs.
std::uint32_t clockSeed();

} // namespace platform
