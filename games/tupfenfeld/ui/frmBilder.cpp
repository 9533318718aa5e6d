/*
 * Loads once the pictures that the main window shows in its cells, with one static store built on
 * the first call of instance(). The cell, preview and neutral sets are indexed by colour, and
 * index 0 of each holds its own copy of the empty picture. Colours 1 to Farben are loaded from
 * numbered files. zelle() picks the picture for a cell's set and colour; the Grund set ignores the
 * colour and always yields imgGrund.
 */
#include "tupfenfeld/ui/frmBilder.h"
#include "shell/ui/Bild.h"

namespace tupfenfeld {

const frmBilder& frmBilder::instance()
{
    // A function-local static, built on the first call and kept until the program ends, so every
    // caller gets the same pictures.
    static const frmBilder store;
    return store;
}

// The empty cell looks alike in every set, but each set holds a picture of its own.
frmBilder::frmBilder() : HilfeBilder("tupfenfeld")
{
    const QPixmap leer = shell::bild("tupfenfeld", "leer.png");
    imgGrund = leer.copy();
    imgBild[0] = leer.copy();
    imgVorschau[0] = leer.copy();
    imgNeutral[0] = leer.copy();
    // Colours run from 1 so that index 0 keeps the empty picture set above; for colour 3 this
    // loads "stein_3.png", "vorschau_3.png" and "neutral_3.png".
    for (int c = 1; c <= Farben; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const std::string n = std::to_string(c) + ".png";
        imgBild[i] = shell::bild("tupfenfeld", QString::fromStdString("stein_" + n));
        imgVorschau[i] = shell::bild("tupfenfeld", QString::fromStdString("vorschau_" + n));
        imgNeutral[i] = shell::bild("tupfenfeld", QString::fromStdString("neutral_" + n));
    }
    imgPfeil[0] = shell::bild("tupfenfeld", "pfeil_0.png");
    imgPfeil[1] = shell::bild("tupfenfeld", "pfeil_1.png");
}

const QPixmap& frmBilder::zelle(const Bild& b) const
{
    // The colour is used as an index without a check, so it must lie between 0 and Farben.
    const auto c = static_cast<std::size_t>(b.farbe);
    switch (b.satz) {
    case Satz::Bild:
        return imgBild[c];
    case Satz::Vorschau:
        return imgVorschau[c];
    case Satz::Neutral:
        return imgNeutral[c];
    // The Grund set leaves the switch and returns the emptied-cell picture whatever the colour.
    case Satz::Grund:
        break;
    }
    return imgGrund;
}

} // namespace tupfenfeld
