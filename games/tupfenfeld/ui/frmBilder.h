#pragma once

#include "tupfenfeld/rules/Spielfeld.h"

#include "shell/ui/HilfeBilder.h"

#include <QPixmap>

#include <array>

namespace tupfenfeld {

// The picture store of the main window; never shown.
class frmBilder : public shell::HilfeBilder {
public:
    static const frmBilder& instance();

    // The picture of a cell's set and colour.
    const QPixmap& zelle(const Bild& bild) const;

    std::array<QPixmap, Farben + 1> imgBild;     // 0: the empty cell
    std::array<QPixmap, Farben + 1> imgVorschau; // the previewed group
    std::array<QPixmap, Farben + 1> imgNeutral;  // a lone stone
    QPixmap imgGrund;                            // an emptied cell
    std::array<QPixmap, 3> imgPfeil;             // 0 and 1 the blinking arrow, 2 no picture

private:
    frmBilder();
};

} // namespace tupfenfeld
