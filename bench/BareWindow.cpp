// The yardstick of scripts/bench: an empty Qt window of a game's size with one line of
// text (every game draws text, so setting up the fonts belongs to the floor), with the
// same start marks as the games.
#include "platform/StartMarks.h"

#include <QApplication>
#include <QLabel>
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
    return app.exec();
}
