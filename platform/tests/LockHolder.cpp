// Takes the single-instance lock and holds it until its standard input closes; prints
// "locked" or "refused" and the program's name. "-" as the name: the started file's.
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
    const QString name = std::string(argv[1]) == "-" ? platform::startedProgramName()
                                                     : QString::fromLocal8Bit(argv[1]);
    platform::SingleInstance guard(name, QString::fromLocal8Bit(argv[2]));
    std::printf("%s %s\n", guard.otherInstanceRunning() ? "refused" : "locked",
                name.toLocal8Bit().constData());
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return 0;
}
