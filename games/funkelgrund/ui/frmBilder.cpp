/*
 * Loads each picture of the board once and keeps it in one shared store. Plates and the diamond
 * are scaled to the cell's shown size, while hint tiles and arrows keep the size of their files.
 * zelle maps the rules' picture state of a cell to its plate.
 */
#include "funkelgrund/ui/frmBilder.h"

#include "shell/ui/Bild.h"
#include "shell/ui/Twips.h"

namespace funkelgrund {

namespace {

QPixmap zelleBild(const QString& name)
{
    // 705 twips is the cell side frmSpielfeld places the cells at, so the board is drawn without
    // scaling.
    const int seite = shell::tw(705);
    return shell::bild("funkelgrund", name + QStringLiteral(".png"))
        .scaled(seite, seite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

frmBilder::frmBilder() : HilfeBilder("funkelgrund")
{
    for (std::size_t i = 0; i < imgPlatte.size(); ++i) {
        imgPlatte[i] = zelleBild(QStringLiteral("platte%1").arg(i));
    }
    imgDiamant = zelleBild(QStringLiteral("diamant"));
    for (std::size_t i = 0; i < imgZahl.size(); ++i) {
        imgZahl[i] = shell::bild("funkelgrund", QStringLiteral("zahl%1.png").arg(i));
    }
    // Only looks 0 and 1 of each arrow are loaded; index 2 stays a null pixmap, and setting it
    // clears the label.
    for (std::size_t i = 0; i < 2; ++i) {
        imgPfeil[i] = shell::bild("funkelgrund", QStringLiteral("pfeil%1.png").arg(i));
        imgPfeilhoch[i] = shell::bild("funkelgrund", QStringLiteral("pfeilhoch%1.png").arg(i));
    }
}

const frmBilder& frmBilder::instance()
{
    // A function-local static is built on the first call and then kept; that call must come after
    // the Qt application exists, because QPixmap needs it.
    static const frmBilder store;
    return store;
}

const QPixmap& frmBilder::zelle(Bild b) const
{
    switch (b) {
    case Bild::Offen:
        return imgPlatte[0];
    case Bild::Frei:
        return imgPlatte[2];
    case Bild::Diamant:
        return imgDiamant;
    case Bild::Bedeckt:
        // Covered cells, and any value outside the four cases, get the covered plate.
        break;
    }
    return imgPlatte[1];
}

} // namespace funkelgrund
