#include "shell/Einzelstart.h"

#include "shell/Umgebung.h"

#include <QCoreApplication>

namespace shell {

void PruefeNurEinStart(Umgebung& u, bool& abbruch, EinzelstartMeldung form)
{
    const std::string& programm = u.profil().programm;
    if (!u.plattform().otherInstanceRunning(programm)) {
        return;
    }
    QCoreApplication::setApplicationName(QStringLiteral("NeinNein"));
    if (form == EinzelstartMeldung::Systemfenster) {
        u.SystemMeldung("Kein zweiter Start möglich",
                        "Eine Instanz von  " + programm +
                            "  läuft bereits.\r\nDer nochmalige Aufruf wird abgebrochen!");
    } else {
        u.Meldung("\r\nEine Instanz von\r\n" + programm + " läuft bereits.",
                  "\r\nDer nochmalige Aufruf wird abgebrochen!");
    }
    abbruch = true;
}

} // namespace shell
