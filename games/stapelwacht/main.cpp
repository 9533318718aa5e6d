// Stapelwacht: the three-peak patience.
#include "FensterDialoge.h"
#include "RandomSource.h"
#include "RealPlatform.h"
#include "StapelwachtProfil.h"
#include "Umgebung.h"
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
    platform::MtRandomSource zufall(platform::clockSeed());
    shell::Umgebung u(
        plattform,
        stapelwacht::stapelwachtProfil({LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH}),
        dialoge);
    stapelwacht::iniSpiel ini(u, zufall);
    if (!ini.Main()) {
        return 0;
    }
    return app.exec();
}
