/*
 * Ends a second start: when the platform reports another instance of this program running, it
 * names the program to the player in the chosen kind of window and sets abbruch for the caller to
 * stop on.
 */
#include "shell/Einzelstart.h"

#include "shell/Umgebung.h"

#include <QCoreApplication>

namespace shell {

void PruefeNurEinStart(Umgebung& u, bool& abbruch, EinzelstartMeldung form)
{
    // The started file's own name: a copy under another name is another program.
    const std::string programm = u.plattform().programName();
    // Without another instance it returns at once and leaves abbruch as the caller passed it.
    if (!u.plattform().otherInstanceRunning()) {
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
    // Only ever set to true, never reset, so a true from an earlier check stays.
    abbruch = true;
}

} // namespace shell
