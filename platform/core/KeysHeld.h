#pragma once

#include <set>

namespace platform {

// Keys held down, filled from the main window's key events and polled by game loops.
class KeysHeld {
public:
    void press(int key) { keys_.insert(key); }
    void release(int key) { keys_.erase(key); }
    void clear() { keys_.clear(); }
    bool isDown(int key) const { return keys_.count(key) != 0; }

private:
    std::set<int> keys_;
};

} // namespace platform
