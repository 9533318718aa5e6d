/*
 * Returns the fixed credit lines for the card faces, one line for the table and two lines for the
 * picture chooser.
 */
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

} // namespace cards
