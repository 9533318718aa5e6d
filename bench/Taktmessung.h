#pragma once

#include <chrono>
#include <ctime>

namespace bench {

// Times a loop's ticks against their schedule and sums the process's CPU time over the
// stretches in which the loop runs, for scripts/bench. The CPU clock is read every tenth
// tick only: reading it is a system call, which would weigh on what it measures. melden()
// writes "tick-stats <ticks> <late over 2 ms> <max late us>" and
// "play-cpu <cpu ns> <wall ns>" to stderr.
class Taktmessung {
public:
    explicit Taktmessung(std::chrono::milliseconds takt) : takt_(takt) {}

    void beginn(); // the loop starts now: its schedule starts
    void tick();   // a tick of the loop; the first after a halt starts the schedule
    void halt();   // the loop stands still
    void melden() const;

private:
    using Uhr = std::chrono::steady_clock;
    void ablesen(Uhr::time_point jetzt);

    std::chrono::milliseconds takt_;
    Uhr::time_point soll_{};
    Uhr::time_point gelesen_{};
    std::timespec cpuGelesen_{};
    bool laeuft_ = false;
    long long ticks_ = 0;
    long long spaet_ = 0;
    long long maxUs_ = 0;
    long long cpuNs_ = 0;
    long long wandNs_ = 0;
};

} // namespace bench
