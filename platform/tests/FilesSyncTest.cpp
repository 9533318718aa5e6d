// A save reaches the disk before it replaces the old file. This test program stands
// in for fsync and rename to see in which order a save calls them.
#include "platform/core/Files.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// Each intercepted fsync and rename appends one entry here in call order; the test clears it right
// before the save.
std::vector<std::string> calls;

// Finds the path an open descriptor refers to through its /proc/self/fd link, or "" when readlink
// fails. readlink appends no NUL, so the returned length n marks the end.
std::string pathOf(int fd)
{
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

} // namespace

// Defined in the test program, so it takes the place of the C library's fsync; RTLD_NEXT finds the
// library's own function, looked up once on the first call.
extern "C" int fsync(int fd)
{
    calls.push_back("fsync " + pathOf(fd));
    using Fn = int (*)(int);
    static const auto real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    calls.push_back(std::string("rename ") + from + " " + to);
    using Fn = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

TEST(TextFile, SaveIsOnTheDiskBeforeItReplacesTheOldFile)
{
    TempFolder dir;
    // canonical resolves any links in the temp folder's path, so it compares equal to the paths
    // the descriptors report.
    const std::string folder = std::filesystem::canonical(dir.path()).string();
    const std::string path = folder + "/liste.txt";
    calls.clear();
    ASSERT_EQ(platform::writeTextFile(path, {"neu"}), platform::kNoError);
    // Exactly three calls in this order: the temporary file's fsync, the rename over the target,
    // then the folder's fsync.
    ASSERT_EQ(calls.size(), 3u);
    const std::string temp = calls[0].substr(std::string("fsync ").size());
    EXPECT_EQ(std::filesystem::path(temp).parent_path(), folder) << calls[0];
    EXPECT_NE(temp, path);
    EXPECT_EQ(calls[1], "rename " + temp + " " + path);
    EXPECT_EQ(calls[2], "fsync " + folder) << "the rename is made lasting too";
}
