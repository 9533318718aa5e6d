#include "cards/ui/CardCredits.h"

namespace cards {

QString cardCreditLine()
{
    return QStringLiteral("Kartenbilder: KDE-Kartendecks, Lizenz GNU GPL Version 2 oder neuer");
}

QString cardCreditShort()
{
    return QStringLiteral(
        "Kartenbilder: KDE-Decks „Standard“, „XSkat Französisch“ und „Dondorf“\r\n"
        "Lizenz GNU GPL Version 2 oder neuer - www.kde.org, www.xskat.de");
}

QString cardCredits()
{
    return QStringLiteral("Die Kartenbilder stammen aus den Kartendecks der KDE-Spiele\r\n"
                          "(Paket kdegames-card-data):\r\n"
                          "Satz 1 „Standard“ und Satz 2 „XSkat Französisch“:\r\n"
                          "© 1997-2009 John Fitzgibbon, Jochen Tuchbreiter,\r\n"
                          "Markus F.X.J. Oberhumer, Gunter Gerhardt (www.xskat.de),\r\n"
                          "Luciano Montanaro und Parker Coates.\r\n"
                          "Satz 3 „Dondorf“: © 1996-2013 das KDE-Projekt (www.kde.org).\r\n"
                          "Lizenz: GNU General Public License, Version 2 oder neuer.\r\n"
                          "Die rote Rückseite von Satz 2 ist eine eigene Zeichnung.");
}

} // namespace cards
