#pragma once

#include <QObject>

#include <chrono>

class QTimer;

namespace knusperjagd {

class frmFressling;

// For the bench (scripts/bench): with LVB_TICK_MARKS set, the game loop's ticks are
// timed against their schedule and "tick-stats <ticks> <late over 2 ms> <max late us>"
// goes to stderr once a second; with LVB_BENCH_PLAY set as well, the program plays by
// itself: a new game after the start-up, an arrow key held for a fifth of a second at a
// time, the ghosts kept frightened and lives topped up, so that the loop runs until the
// program is ended. Without the variables nothing of this runs.
class Messlauf : public QObject {
public:
    explicit Messlauf(frmFressling& f);

    static bool aktiv();
    void loopGestartet();
    void tick();

private:
    void spielen();

    frmFressling& f_;
    bool messen_ = false;
    std::chrono::steady_clock::time_point soll_{};
    long long ticks_ = 0;
    long long spaet_ = 0;
    long long maxUs_ = 0;
    unsigned zufall_ = 12345;
};

} // namespace knusperjagd
