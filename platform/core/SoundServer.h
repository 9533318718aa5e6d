#pragma once

#include <string>

namespace platform {

// Whether a PulseAudio (or PipeWire) sound server can be reached, the only place where
// Qt Multimedia finds audio outputs on Linux: its address in PULSE_SERVER, or its
// socket in the user's runtime folder or the system-wide one. Only looks at files.
bool soundServerReachable(const char* pulseServer, const char* runtimeDir,
                          const std::string& systemSocket = "/run/pulse/native");

} // namespace platform
