#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// In the tests the windows' timers (a QTimer owned by a widget) never fire by
// themselves, however long a test waits for the window system or how loaded the
// machine is: a test drives them by calling their handlers. They still start, stop
// and report their interval and state as usual.
class WindowTimersHeld : public QObject {
public:
    explicit WindowTimersHeld(QCoreApplication& app) { app.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr &&
               qobject_cast<QWidget*>(watched->parent()) != nullptr;
    }
};
