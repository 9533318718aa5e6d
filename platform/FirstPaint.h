#pragma once

#include <functional>

class QWindow;

namespace platform {

// Calls exposed when window is first exposed (mapped on X11) and painted once its first
// paint has been flushed; either may be empty. The paint of a widget window runs in its
// own expose handler, so a call queued from the expose runs after it. Nothing is
// called for a window that is destroyed first.
void onFirstPaint(QWindow* window, std::function<void()> exposed, std::function<void()> painted);

} // namespace platform
