#pragma once

#include "shell/ui/HilfeBilder.h"

#include <QPixmap>

#include <array>

namespace wurfkaskade {

// The picture store of the main window; never shown.
class frmBilder : public shell::HilfeBilder {
public:
    static const frmBilder& instance();

    std::array<QPixmap, 7> imgWurf;        // 0 the blank die, 1..6 the faces
    std::array<QPixmap, 4> imgDreh;        // frames of a spinning die
    std::array<QPixmap, 3> imgPfeilLinks;  // start arrow 0 and 1; 2 no picture
    std::array<QPixmap, 3> imgPfeilRechts; // 1 is "the arrow"; 2 no picture

private:
    frmBilder();
};

} // namespace wurfkaskade
