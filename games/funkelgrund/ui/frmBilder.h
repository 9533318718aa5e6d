#pragma once

#include "funkelgrund/rules/Spiel.h"

#include "shell/ui/HilfeBilder.h"

#include <QPixmap>

#include <array>

namespace funkelgrund {

// The picture stores frmBilder and frmZahlen; never shown. The cells are kept at the
// size they are shown, so nothing is scaled while the board is drawn.
class frmBilder : public shell::HilfeBilder {
public:
    static const frmBilder& instance();

    std::array<QPixmap, 3> imgPlatte; // 0 uncovered, 1 covered, 2 marked free
    QPixmap imgDiamant;
    std::array<QPixmap, 11> imgZahl;     // hint tiles 0 to 10
    std::array<QPixmap, 3> imgPfeil;     // horizontal arrow, two looks; 2 none
    std::array<QPixmap, 3> imgPfeilhoch; // upright arrow, two looks; 2 none

    const QPixmap& zelle(Bild bild) const;

private:
    frmBilder();
};

} // namespace funkelgrund
