#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Millisecond tick clock; monotonic in programs, set by hand in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t tickMs() const = 0;
};

class SteadyClock : public Clock {
public:
    std::int64_t tickMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock : public Clock {
public:
    std::int64_t tickMs() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }
    void advance(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_ = 0;
};

} // namespace platform
