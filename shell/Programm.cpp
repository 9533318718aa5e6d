#include "Programm.h"

#include "FensterDialoge.h"
#include "RealPlatform.h"
#include "Umgebung.h"

#include <QApplication>

namespace shell {

int spieleProgramm(int argc, char** argv, const Profil& profil, const Startprozedur& start)
{
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    platform::RealPlatform plattform;
    FensterDialoge dialoge;
    platform::MtRandomSource zufall(platform::clockSeed());
    Umgebung u(plattform, profil, dialoge);
    const std::shared_ptr<void> spiel = start(u, zufall);
    if (u.beendet()) {
        return 0;
    }
    return app.exec();
}

} // namespace shell
