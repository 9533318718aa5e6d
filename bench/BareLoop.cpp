// The yardstick for a game loop in scripts/bench: a window of a game's size and a precise
// 10 ms timer that does nothing, timed as the games' loops are. What it misses, this
// machine misses for every loop.
#include "bench/Taktmessung.h"
#include "platform/StartMarks.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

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
    takt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&takt, &QTimer::timeout, [&messung] { messung.tick(); });
    takt.start(10);
    QTimer melder;
    QObject::connect(&melder, &QTimer::timeout, [&messung] { messung.melden(); });
    melder.start(1000);
    return app.exec();
}
