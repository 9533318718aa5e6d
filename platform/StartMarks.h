#pragma once

class QWindow;

namespace platform {

// For the start-up bench: with LVB_START_MARKS set in the environment, prints to
// stderr the monotonic time (ns, CLOCK_MONOTONIC) at which the window is first
// exposed ("start-mark map <ns>") and at which its first paint has been flushed
// ("start-mark paint <ns>"). Without the variable it does nothing.
void watchStartMarks(QWindow* window);

} // namespace platform
