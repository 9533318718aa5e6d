/*
 * Checks when soundServerReachable reports a sound server. A set, non-empty address counts even if
 * nothing is there. Without one, a pulse/native file in the runtime folder counts, then the system
 * socket path. An empty address acts like an unset one.
 */
#include "platform/core/SoundServer.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;

TEST(SoundServer, FoundByAddressOrSocketOnly)
{
    TempFolder withSocket;
    std::filesystem::create_directories(withSocket.file("pulse"));
    // An empty regular file at pulse/native is enough for the check to find it.
    std::ofstream(withSocket.file("pulse/native")) << "";
    TempFolder empty;
    const std::string noSystem = empty.file("native");
    const std::string system = withSocket.file("pulse/native");

    struct Case {
        const char* pulseServer;
        std::string runtime;
        std::string systemSocket;
        bool reachable;
    };
    const Case cases[] = {
        {"unix:/somewhere/native", empty.path(), noSystem, true},
        {"", withSocket.path(), noSystem, true},
        {nullptr, withSocket.path(), noSystem, true},
        {nullptr, empty.path(), system, true},
        {"", empty.path(), noSystem, false},
        {nullptr, "", noSystem, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(soundServerReachable(c.pulseServer, c.runtime.c_str(), c.systemSocket),
                  c.reachable)
            << (c.pulseServer != nullptr ? c.pulseServer : "(unset)") << " " << c.runtime;
    }
    // A null runtime folder is allowed and treated as none.
    EXPECT_FALSE(soundServerReachable(nullptr, nullptr, noSystem));
}
