#pragma once

#include <QImage>

class QWindow;

namespace shell {

// The rows first .. first + rows - 1 of picture stretched smoothly to size.
QImage gestreckterStreifen(const QImage& picture, QSize size, int first, int rows);

// Gives the X window of window the picture, stretched to the window's size, as its
// background, which the X server then keeps and paints on its own; sent in strips, so
// the program never holds the stretched picture whole. False where there is no X11
// connection or the window's pixel format is not 32 bits per pixel (nothing changed).
bool alsX11Hintergrund(QWindow& window, const QImage& picture);

} // namespace shell
