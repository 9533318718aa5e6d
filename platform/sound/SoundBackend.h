#pragma once

#include <string>

namespace platform {

// The sound backend on Qt Multimedia, which lives in a module of its own (lvb_sound) so
// that a program loads Qt Multimedia only when there is a sound server, and only
// after its first window has painted.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual int outputCount() = 0;
    // Plays a WAV file without waiting; a new sound stops the one playing.
    virtual void play(const std::string& path) = 0;
};

// The module's one entry point, looked up by this name.
using CreateSoundBackend = SoundBackend* (*)();
inline constexpr const char* CreateSoundBackendName = "lvbCreateSoundBackend";

} // namespace platform
