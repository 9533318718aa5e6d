#include "shell/Programm.h"

#include "platform/RealPlatform.h"
#include "platform/StartMarks.h"
#include "shell/Hauptfenster.h"
#include "shell/Umgebung.h"
#include "shell/ui/FensterDialoge.h"
#include "shell/ui/Schriften.h"
#include "shell/ui/SpieleStil.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <exception>

namespace shell {

namespace {

// No exception may pass through Qt's event handling: one that reaches it is
// reported and the event dropped, and the game goes on.
class Anwendung : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            qWarning("Unerwarteter Fehler: %s", e.what());
        } catch (...) {
            qWarning("Unerwarteter Fehler");
        }
        return false;
    }
};

} // namespace

QTranslator* deutscheTexteLaden(QCoreApplication& app)
{
    auto* texte = new QTranslator(&app);
    if (texte->load(QStringLiteral("qtbase_de"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(texte)) {
        return texte;
    }
    delete texte;
    return nullptr;
}

int spieleProgramm(int argc, char** argv, const Profil& profil, const Startprozedur& start)
{
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // The games repaint little at a time (a blinking arrow): through X shared memory each
    // of these costs a round trip to the server, more than sending the few pixels.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    Anwendung app(argc, argv);
    QApplication::setStyle(new SpieleStil);
    schriftenEinrichten();
    app.setQuitOnLastWindowClosed(false);
    deutscheTexteLaden(app);
    platform::RealPlatform plattform;
    FensterDialoge dialoge;
    platform::MtRandomSource zufall(profil.zufallsKeim != 0 ? profil.zufallsKeim
                                                            : platform::clockSeed());
    Umgebung u(plattform, profil, dialoge);
    const std::shared_ptr<void> spiel = start(u, zufall);
    if (u.beendet()) {
        return 0;
    }
    if (u.hauptfenster() != nullptr) {
        platform::watchStartMarks(u.hauptfenster()->fenster()->windowHandle());
    }
    return app.exec();
}

} // namespace shell
