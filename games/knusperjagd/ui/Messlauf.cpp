#include "knusperjagd/ui/Messlauf.h"

#include "knusperjagd/ui/frmFressling.h"
#include "shell/Umgebung.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace knusperjagd {

namespace {

using Uhr = std::chrono::steady_clock;
constexpr auto kTakt = std::chrono::milliseconds(10);

} // namespace

bool Messlauf::aktiv()
{
    return qEnvironmentVariableIsSet("LVB_TICK_MARKS");
}

Messlauf::Messlauf(frmFressling& f) : QObject(&f), f_(f), messen_(aktiv())
{
    if (!messen_ || !qEnvironmentVariableIsSet("LVB_BENCH_PLAY")) {
        return;
    }
    auto* finger = new QTimer(this);
    finger->setInterval(200);
    connect(finger, &QTimer::timeout, this, &Messlauf::spielen);
    finger->start();
    QTimer::singleShot(1000, &f_, [this] { f_.cmdNeuesSpiel_Click(); }); // after the start-up
}

void Messlauf::loopGestartet()
{
    soll_ = Uhr::now() + kTakt;
}

// Lateness against the schedule; a tick more than a whole interval late starts it anew.
void Messlauf::tick()
{
    if (!messen_) {
        return;
    }
    const Uhr::time_point jetzt = Uhr::now();
    const long long us =
        std::chrono::duration_cast<std::chrono::microseconds>(jetzt - soll_).count();
    ++ticks_;
    spaet_ += us > 2000 ? 1 : 0;
    maxUs_ = std::max(maxUs_, us);
    soll_ = us > 10000 ? jetzt + kTakt : soll_ + kTakt;
    if (ticks_ % 100 == 0) {
        std::fprintf(stderr, "tick-stats %lld %lld %lld\n", ticks_, spaet_, maxUs_);
        std::fflush(stderr);
    }
}

void Messlauf::spielen()
{
    static constexpr int kPfeile[4] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    platform::KeysHeld& keys = f_.umgebung().plattform().keys();
    keys.clear();
    zufall_ = zufall_ * 1103515245u + 12345u;
    keys.press(kPfeile[(zufall_ >> 16) % 4]);
    // The ghosts outside stay frightened, so the figure eats them rather than dying
    // and the loop keeps running; lives are topped up for the rest.
    Spielablauf& spiel = f_.spiel();
    for (int i = 1; i <= 4; ++i) {
        GeistDaten& g = spiel.Geist[static_cast<std::size_t>(i)];
        if (g.Draussen && !g.Augen) {
            g.Angst = std::max(g.Angst, 300);
        }
    }
    spiel.Spieler.Leben = std::max(spiel.Spieler.Leben, 3);
}

} // namespace knusperjagd
