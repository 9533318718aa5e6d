// GoogleTest main for tests that need a real X server: starts a private Xvfb on a free
// display and runs the tests on it with the xcb platform. Without Xvfb they run on the
// offscreen platform, where such tests skip themselves.
#include "platform/testing/WindowTimersHeld.h"

#include <QApplication>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace {

bool erreichbar(const std::string& display)
{
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    const bool da = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return da;
}

// Xvfb on its own: its output stays out of the test's, and it ends with the test
// program even when that crashes.
pid_t xvfbProzess(int displayFd, int leseFd)
{
    const std::string fd = std::to_string(displayFd);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(leseFd);
        const int nichts = open("/dev/null", O_RDWR);
        dup2(nichts, STDIN_FILENO);
        dup2(nichts, STDOUT_FILENO);
        dup2(nichts, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten",
               "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The display number Xvfb chose, or empty; the process in pid.
std::string xvfbStarten(pid_t& pid)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {};
    }
    pid = xvfbProzess(pipeFds[1], pipeFds[0]);
    close(pipeFds[1]);
    std::string nummer;
    pollfd p{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (pid > 0 && poll(&p, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        nummer += c;
    }
    close(pipeFds[0]);
    return nummer.empty() || !erreichbar(":" + nummer) ? std::string() : nummer;
}

} // namespace

int main(int argc, char** argv)
{
    pid_t xvfb = 0;
    const std::string nummer = xvfbStarten(xvfb);
    if (nummer.empty()) {
        std::fprintf(stderr, "no Xvfb to connect to: the X11 tests skip\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", (":" + nummer).c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int ergebnis = 0;
    {
        QApplication app(argc, argv);
        WindowTimersHeld gehalten(app);
        testing::InitGoogleTest(&argc, argv);
        ergebnis = RUN_ALL_TESTS();
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return ergebnis;
}
