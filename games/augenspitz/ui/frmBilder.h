#pragma once

#include <QPixmap>

#include <array>

namespace augenspitz {

// The picture store of the main window; never shown. A control shows a stored
// picture itself, so that its free place is told by the picture it shows.
class frmBilder {
public:
    static const frmBilder& instance();

    std::array<QPixmap, 7> imgWurf;        // 0 the empty die, 1..6 the faces
    std::array<QPixmap, 3> imgDreh;        // frames of a spinning die
    std::array<QPixmap, 3> imgPfeilLinks;  // the start arrow's two looks; 2 no picture
    std::array<QPixmap, 3> imgPfeilrechts; // 1 the pointer arrow; 2 no picture
    QPixmap cmdHilfeAuswahl;
    QPixmap cmdHilfeGruen;
    QPixmap cmdBeschreibungenAuswahl;
    QPixmap cmdallgemeinGruen;

    // The picture of a die place as the rules name it.
    const QPixmap& wuerfel(int bild) const;

private:
    frmBilder();
};

} // namespace augenspitz
