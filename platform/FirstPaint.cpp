/*
 * Implements onFirstPaint with a one-shot event filter that is a child of the window. The first
 * Expose that leaves the window exposed removes the filter, calls exposed at once and queues
 * painted. The filter then deletes itself. If the window is destroyed earlier, the filter goes
 * with it and nothing is called.
 */
#include "platform/FirstPaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QWindow>

namespace platform {

namespace {

class FirstPaintFilter : public QObject {
public:
    FirstPaintFilter(QWindow* window, std::function<void()> exposed, std::function<void()> painted)
        : QObject(window), exposed_(std::move(exposed)), painted_(std::move(painted))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        // An Expose for a window that is not exposed, such as one being hidden, waits for a later
        // event.
        if (event->type() != QEvent::Expose || window == nullptr || !window->isExposed()) {
            return false;
        }
        window->removeEventFilter(this);
        if (exposed_) {
            exposed_();
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (painted_) {
                    painted_();
                }
                deleteLater();
            },
            Qt::QueuedConnection);
        // Returning false lets the window handle the expose, and with it the paint that painted
        // waits for.
        return false;
    }

private:
    std::function<void()> exposed_;
    std::function<void()> painted_;
};

} // namespace

void onFirstPaint(QWindow* window, std::function<void()> exposed, std::function<void()> painted)
{
    if (window != nullptr) {
        window->installEventFilter(
            new FirstPaintFilter(window, std::move(exposed), std::move(painted)));
    }
}

} // namespace platform
