/*
 * Loads the game's die faces, spin frames, arrows and button pictures once into one shared store,
 * and maps a die value from the rules to the picture a control should show.
 */
#include "augenspitz/ui/frmBilder.h"

#include "augenspitz/rules/Spiel.h"
#include "shell/ui/Bild.h"

namespace augenspitz {

frmBilder::frmBilder()
{
    for (std::size_t i = 0; i < imgWurf.size(); ++i) {
        imgWurf[i] = shell::bild("augenspitz", QStringLiteral("wurf%1.png").arg(i));
    }
    for (std::size_t i = 0; i < imgDreh.size(); ++i) {
        imgDreh[i] = shell::bild("augenspitz", QStringLiteral("dreh%1.png").arg(i));
    }
    imgPfeilLinks[0] = shell::bild("augenspitz", QStringLiteral("pfeil_links0.png"));
    imgPfeilLinks[1] = shell::bild("augenspitz", QStringLiteral("pfeil_links1.png"));
    imgPfeilrechts[1] = shell::bild("augenspitz", QStringLiteral("pfeil_rechts1.png"));
    cmdHilfeAuswahl = shell::bild("augenspitz", QStringLiteral("hilfe.png"));
    cmdHilfeGruen = shell::bild("augenspitz", QStringLiteral("hilfe_gruen.png"));
    cmdBeschreibungenAuswahl = shell::bild("augenspitz", QStringLiteral("info.png"));
    cmdallgemeinGruen = shell::bild("augenspitz", QStringLiteral("info_gruen.png"));
}

const frmBilder& frmBilder::instance()
{
    // Built on first use and shared by every caller for the rest of the run.
    static const frmBilder store;
    return store;
}

const QPixmap& frmBilder::wuerfel(int bild) const
{
    // A spin frame Dreh + k maps to imgDreh[k], e.g. Dreh + 2 to the third frame; faces 1..6 map
    // to their own picture, and any other value falls back to the empty die.
    if (bild >= Dreh && bild < Dreh + DrehBilder) {
        return imgDreh[static_cast<std::size_t>(bild - Dreh)];
    }
    return imgWurf[static_cast<std::size_t>(bild >= 1 && bild <= 6 ? bild : LeererWuerfel)];
}

} // namespace augenspitz
