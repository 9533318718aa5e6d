#pragma once

class QMainWindow;

namespace shell {

// Keeps Esc with the main window after a menu closed. A menu closed by Esc leaves the
// menu bar holding the keyboard focus, and with no focus widget to hand back it kept
// every later Esc for itself. The window's table takes the focus at start and on a
// click, and an Esc that reaches the menu bar with no menu title selected goes on to
// the window's keyPressEvent.
void escZumFenster(QMainWindow& fenster);

} // namespace shell
