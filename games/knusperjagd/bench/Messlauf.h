#pragma once

#include "bench/Taktmessung.h"

#include <QObject>

namespace shell {
class Umgebung;
}

namespace knusperjagd {

class frmFressling;

// The bench's player (scripts/bench): a new game after the start-up and after every
// game over, an arrow key held for a fifth of a second at a time, modal windows closed.
// The loop's ticks and the CPU time while it runs are measured and reported once a second.
class Messlauf : public QObject {
public:
    Messlauf(frmFressling& f, shell::Umgebung& u);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void spielen();
    void nachTick();
    void bereit();

    frmFressling& f_;
    shell::Umgebung& u_;
    bench::Taktmessung messung_{std::chrono::milliseconds(10)};
    unsigned zufall_ = 12345;
};

} // namespace knusperjagd
