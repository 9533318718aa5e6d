// The yardstick of scripts/bench: an empty Qt window of a game's size with one line of
// text (every game draws text, so setting up the fonts belongs to the floor), with the
// same start marks as the games. With --loop a precise 10 ms timer that does nothing
// ticks in it, timed as the games' loops are: what it misses, the machine misses for
// every loop.
#include "bench/Taktmessung.h"
#include "platform/StartMarks.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    auto* text = new QLabel(QStringLiteral("Lorvintabeck"), &window);
    text->move(20, 20);
    window.show();
    platform::watchStartMarks(window.windowHandle());
    bench::Taktmessung messung(std::chrono::milliseconds(10));
    QTimer takt;
    QTimer melder;
    if (argc > 1 && std::strcmp(argv[1], "--loop") == 0) {
        // Ticking starts after the start-up, as a game's loop does after its ready phase.
        takt.setTimerType(Qt::PreciseTimer);
        QObject::connect(&takt, &QTimer::timeout, [&messung] { messung.tick(); });
        QTimer::singleShot(2000, &takt, [&takt] { takt.start(10); });
        QObject::connect(&melder, &QTimer::timeout, [&messung] { messung.melden(); });
        melder.start(1000);
    }
    return app.exec();
}
