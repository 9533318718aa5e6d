/*
 * Implements watchStartMarks by hooking onFirstPaint only when the variable is set. Each mark is
 * flushed at once, so the line reaches stderr straight away.
 */
#include "platform/StartMarks.h"

#include "platform/FirstPaint.h"

#include <QtGlobal>

#include <cstdio>
#include <ctime>

namespace platform {

namespace {

void printMark(const char* name)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 2 s and 5 ns give 2000000005.
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::fprintf(stderr, "start-mark %s %lld\n", name, ns);
    std::fflush(stderr);
}

} // namespace

void watchStartMarks(QWindow* window)
{
    if (!qEnvironmentVariableIsSet("LVB_START_MARKS")) {
        return;
    }
    onFirstPaint(
        window, [] { printMark("map"); }, [] { printMark("paint"); });
}

} // namespace platform
