/*
 * Loads the main window's pictures from numbered files in its constructor; instance() builds one
 * function-local static copy on first call and returns it from then on. Entry 2 of both arrow
 * arrays is never loaded and stays an empty pixmap.
 */
#include "wurfkaskade/ui/frmBilder.h"
#include "shell/ui/Bild.h"

namespace wurfkaskade {

frmBilder::frmBilder() : HilfeBilder("wurfkaskade")
{
    for (std::size_t i = 0; i < imgWurf.size(); ++i) {
        imgWurf[i] = shell::bild("wurfkaskade", QStringLiteral("wurf%1.png").arg(i));
    }
    for (std::size_t i = 0; i < imgDreh.size(); ++i) {
        imgDreh[i] = shell::bild("wurfkaskade", QStringLiteral("dreh%1.png").arg(i));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        imgPfeilLinks[i] = shell::bild("wurfkaskade", QStringLiteral("pfeil_links%1.png").arg(i));
        imgPfeilRechts[i] = shell::bild("wurfkaskade", QStringLiteral("pfeil_rechts%1.png").arg(i));
    }
}

const frmBilder& frmBilder::instance()
{
    static const frmBilder bilder;
    return bilder;
}

} // namespace wurfkaskade
