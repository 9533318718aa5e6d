// assettool <group> <outdir> <file>...: makes the named files of one group.
#include "Registry.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Set before QGuiApplication is built, so fonts and painting work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: assettool <group> <outdir> <file>...\n");
        return 2;
    }
    const QString group = args.at(1);
    const QDir outdir(args.at(2));
    int failures = 0;
    // Every file is attempted even after one fails.
    for (qsizetype i = 3; i < args.size(); ++i) {
        if (!assets::make(group, args.at(i), outdir.filePath(args.at(i)))) {
            std::fprintf(stderr, "assettool: cannot make %s/%s\n", qPrintable(group),
                         qPrintable(args.at(i)));
            ++failures;
        }
    }
    // Exit code 2 means a usage error, 1 means some file failed and 0 means all files were made.
    return failures == 0 ? 0 : 1;
}
