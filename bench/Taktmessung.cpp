#include "bench/Taktmessung.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

constexpr int kLesenAlle = 10;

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

void Taktmessung::beginn()
{
    laeuft_ = true;
    gelesen_ = Uhr::now();
    cpuGelesen_ = cpuJetzt();
    soll_ = gelesen_ + takt_;
}

// Lateness against the schedule; a tick more than a whole interval late starts it anew.
void Taktmessung::tick()
{
    const Uhr::time_point jetzt = Uhr::now();
    if (!laeuft_) {
        beginn();
        return;
    }
    const long long us =
        std::chrono::duration_cast<std::chrono::microseconds>(jetzt - soll_).count();
    ++ticks_;
    spaet_ += us > 2000 ? 1 : 0;
    maxUs_ = std::max(maxUs_, us);
    soll_ = us > 10000 ? jetzt + takt_ : soll_ + takt_;
    if (ticks_ % kLesenAlle == 0) {
        ablesen(jetzt);
    }
}

// What ran since the last reading counts only up to that reading.
void Taktmessung::halt()
{
    laeuft_ = false;
}

void Taktmessung::ablesen(Uhr::time_point jetzt)
{
    const std::timespec cpu = cpuJetzt();
    cpuNs_ += ns(cpu) - ns(cpuGelesen_);
    wandNs_ += std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt - gelesen_).count();
    cpuGelesen_ = cpu;
    gelesen_ = jetzt;
}

void Taktmessung::melden() const
{
    std::fprintf(stderr, "tick-stats %lld %lld %lld\nplay-cpu %lld %lld\n", ticks_, spaet_, maxUs_,
                 cpuNs_, wandNs_);
    std::fflush(stderr);
}

} // namespace bench
