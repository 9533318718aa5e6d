/*
 * Centres a window by moving the centre of its frame rectangle onto the primary screen's free
 * area; with no primary screen nothing moves.
 */
#include "shell/Spielstart.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace shell {

void zentrieren(QWidget* fenster)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect rahmen = fenster->frameGeometry();
    rahmen.moveCenter(screen->availableGeometry().center());
    fenster->move(rahmen.topLeft());
}

} // namespace shell
