#include "Messlauf.h"

#include "knusperjagd/ui/frmFressling.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace knusperjagd {

namespace {

using Uhr = std::chrono::steady_clock;
constexpr auto kTakt = std::chrono::milliseconds(10);

long long ns(const std::timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::timespec cpuJetzt()
{
    std::timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t;
}

} // namespace

Messlauf::Messlauf(frmFressling& f, shell::Umgebung& u) : QObject(&f), f_(f), u_(u)
{
    connect(f_.tmrKeyBoard, &QTimer::timeout, this, &Messlauf::tick);
    connect(f_.tmrReady, &QTimer::timeout, this, &Messlauf::bereit);
    auto* finger = new QTimer(this);
    finger->setInterval(200);
    connect(finger, &QTimer::timeout, this, &Messlauf::spielen);
    finger->start();
    auto* melder = new QTimer(this);
    melder->setInterval(1000);
    connect(melder, &QTimer::timeout, this, &Messlauf::melden);
    melder->start();
}

void Messlauf::spielen()
{
    if (QWidget* fenster = QApplication::activeModalWidget()) {
        // The loop stood still behind the window: its schedule starts anew afterwards.
        laeuft_ = false;
        fenster->close();
        return;
    }
    if (!f_.cmdNeuesSpiel->isHidden()) {
        f_.cmdNeuesSpiel_Click();
        return;
    }
    static constexpr int kPfeile[4] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    platform::KeysHeld& keys = u_.plattform().keys();
    keys.clear();
    zufall_ = zufall_ * 1103515245u + 12345u;
    keys.press(kPfeile[(zufall_ >> 16) % 4]);
}

// The step of the ready timer that starts the loop starts its schedule.
void Messlauf::bereit()
{
    if (f_.tmrKeyBoard->isActive()) {
        laeuft_ = true;
        letzter_ = Uhr::now();
        soll_ = letzter_ + kTakt;
        letzteCpu_ = cpuJetzt();
    }
}

// Lateness against the schedule; a tick more than a whole interval late starts it anew.
void Messlauf::tick()
{
    const Uhr::time_point jetzt = Uhr::now();
    const std::timespec cpu = cpuJetzt();
    if (laeuft_) {
        cpuNs_ += ns(cpu) - ns(letzteCpu_);
        wandNs_ += std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt - letzter_).count();
        const long long us =
            std::chrono::duration_cast<std::chrono::microseconds>(jetzt - soll_).count();
        ++ticks_;
        spaet_ += us > 2000 ? 1 : 0;
        maxUs_ = std::max(maxUs_, us);
        soll_ = us > 10000 ? jetzt + kTakt : soll_ + kTakt;
    } else {
        soll_ = jetzt + kTakt;
    }
    laeuft_ = f_.tmrKeyBoard->isActive();
    letzter_ = jetzt;
    letzteCpu_ = cpu;
}

void Messlauf::melden()
{
    std::fprintf(stderr, "tick-stats %lld %lld %lld\nplay-cpu %lld %lld\n", ticks_, spaet_, maxUs_,
                 cpuNs_, wandNs_);
    std::fflush(stderr);
}

} // namespace knusperjagd
