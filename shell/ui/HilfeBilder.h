#pragma once

#include <QPixmap>

namespace shell {

// The pictures of a game's help and description buttons, from its resources: hilfe.png,
// hilfe_gruen.png (pressed), info.png and info_gruen.png (pressed).
struct HilfeBilder {
    explicit HilfeBilder(const char* gruppe);

    QPixmap cmdHilfeAuswahl;
    QPixmap cmdHilfeGruen;
    QPixmap cmdBeschreibungenAuswahl;
    QPixmap cmdBeschreibungenFruen;
};

} // namespace shell
