/*
 * Checks in order and stops at the first hit: a non-empty PULSE_SERVER counts as reachable without
 * being tried, then <runtimeDir>/pulse/native, then the system socket. A filesystem error makes
 * exists() report false rather than throw.
 */
#include "platform/core/SoundServer.h"

#include <filesystem>
#include <system_error>

namespace platform {

bool soundServerReachable(const char* pulseServer, const char* runtimeDir,
                          const std::string& systemSocket)
{
    if (pulseServer != nullptr && *pulseServer != '\0') {
        return true;
    }
    std::error_code error;
    if (runtimeDir != nullptr && *runtimeDir != '\0' &&
        std::filesystem::exists(std::filesystem::path(runtimeDir) / "pulse" / "native", error)) {
        return true;
    }
    return std::filesystem::exists(systemSocket, error);
}

} // namespace platform
