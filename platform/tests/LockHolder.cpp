// Takes the single-instance lock and holds it until its standard input closes.
#include "platform/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        return 2;
    }
    platform::SingleInstance guard(QString::fromLocal8Bit(argv[1]),
                                   QString::fromLocal8Bit(argv[2]));
    std::puts(guard.otherInstanceRunning() ? "refused" : "locked");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return 0;
}
