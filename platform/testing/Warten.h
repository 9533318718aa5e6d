#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace platform {

// Handles the window system's events until done() holds, for at most ms milliseconds
// (what follows a first paint, e.g. the background window, needs the events of the
// paint); true when it held.
inline bool warteBis(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

} // namespace platform
