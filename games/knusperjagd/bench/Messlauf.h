#pragma once

#include <QObject>

#include <chrono>
#include <ctime>

namespace shell {
class Umgebung;
}

namespace knusperjagd {

class frmFressling;

// The bench's player (scripts/bench): a new game after the start-up and after every
// game over, an arrow key held for a fifth of a second at a time, modal windows closed.
// The loop's ticks are timed against their schedule, and the process's CPU time is
// summed over the stretches in which the loop runs; once a second
// "tick-stats <ticks> <late over 2 ms> <max late us>" and
// "play-cpu <cpu ns> <wall ns>" go to stderr.
class Messlauf : public QObject {
public:
    Messlauf(frmFressling& f, shell::Umgebung& u);

private:
    void spielen();
    void tick();
    void bereit();
    void melden();

    frmFressling& f_;
    shell::Umgebung& u_;
    std::chrono::steady_clock::time_point soll_{};
    std::chrono::steady_clock::time_point letzter_{};
    std::timespec letzteCpu_{};
    bool laeuft_ = false;
    long long ticks_ = 0;
    long long spaet_ = 0;
    long long maxUs_ = 0;
    long long cpuNs_ = 0;
    long long wandNs_ = 0;
    unsigned zufall_ = 12345;
};

} // namespace knusperjagd
