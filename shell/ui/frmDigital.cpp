/*
 * Loads every digit picture once, black and red: entries 0 to 9 from the digit files, 10 from the
 * blank ones. instance() builds the store on first use and shares it afterwards.
 */
#include "shell/ui/frmDigital.h"
#include "shell/ui/Bild.h"

namespace shell {

frmDigital::frmDigital()
{
    for (int i = 0; i <= 10; ++i) {
        const QString name = i == 10 ? QStringLiteral("blank") : QString::number(i);
        imgDiggi[static_cast<std::size_t>(i)] =
            shell::bild(QStringLiteral(":/shell/diggi_%1.png").arg(name));
        imgRot[static_cast<std::size_t>(i)] =
            shell::bild(QStringLiteral(":/shell/rot_%1.png").arg(name));
    }
}

const frmDigital& frmDigital::instance()
{
    static const frmDigital store;
    return store;
}

} // namespace shell
