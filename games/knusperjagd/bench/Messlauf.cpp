#include "Messlauf.h"

#include "knusperjagd/ui/frmFressling.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace knusperjagd {

Messlauf::Messlauf(frmFressling& f, shell::Umgebung& u) : QObject(&f), f_(f), u_(u)
{
    f_.tmrKeyBoard->installEventFilter(this);
    connect(f_.tmrKeyBoard, &QTimer::timeout, this, &Messlauf::nachTick);
    connect(f_.tmrReady, &QTimer::timeout, this, &Messlauf::bereit);
    auto* finger = new QTimer(this);
    finger->setInterval(200);
    connect(finger, &QTimer::timeout, this, &Messlauf::spielen);
    finger->start();
    auto* melder = new QTimer(this);
    melder->setInterval(1000);
    connect(melder, &QTimer::timeout, this, [this] { messung_.melden(); });
    melder->start();
}

void Messlauf::spielen()
{
    if (QWidget* fenster = QApplication::activeModalWidget()) {
        // The loop stood still behind the window: its schedule starts anew afterwards.
        messung_.halt();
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
        messung_.beginn();
    }
}

// A tick is timed when the loop's timer fires, before the game's work in it.
bool Messlauf::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::Timer) {
        messung_.tick();
    }
    return QObject::eventFilter(objekt, event);
}

void Messlauf::nachTick()
{
    if (!f_.tmrKeyBoard->isActive()) {
        messung_.halt();
    }
}

} // namespace knusperjagd
