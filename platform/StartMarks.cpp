#include "platform/StartMarks.h"

#include <QEvent>
#include <QMetaObject>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace platform {

namespace {

void printMark(const char* name)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::fprintf(stderr, "start-mark %s %lld\n", name, ns);
    std::fflush(stderr);
}

// Marks the first expose; the paint it triggers runs synchronously in the window's
// own handler, so a call queued from here runs after the paint has been flushed.
class MarkFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed()) {
            printMark("map");
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    printMark("paint");
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void watchStartMarks(QWindow* window)
{
    if (window == nullptr || !qEnvironmentVariableIsSet("LVB_START_MARKS")) {
        return;
    }
    window->installEventFilter(new MarkFilter(window));
}

} // namespace platform
