#include "FensterDialoge.h"
#include "RandomSource.h"
#include "RealPlatform.h"
#include "Umgebung.h"
#include "WurfkaskadeProfil.h"
#include "iniSpiel.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    platform::RealPlatform plattform;
    shell::FensterDialoge dialoge;
    platform::MtRandomSource random(platform::clockSeed());
    shell::Umgebung u(
        plattform,
        wurfkaskade::wurfkaskadeProfil({LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH}),
        dialoge);

    wurfkaskade::Programm programm = wurfkaskade::Main(u, random);
    if (u.beendet()) {
        return 0;
    }
    return app.exec();
}
