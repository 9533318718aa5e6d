#include "tupfenfeld/ui/frmBilder.h"
#include "shell/ui/Bild.h"

namespace tupfenfeld {

namespace {

QPixmap bild(const char* name)
{
    return shell::bild(QStringLiteral(":/tupfenfeld/") + QLatin1String(name));
}

} // namespace

const frmBilder& frmBilder::instance()
{
    static const frmBilder store;
    return store;
}

// The empty cell looks alike in every set, but each set holds a picture of its own.
frmBilder::frmBilder()
{
    const QPixmap leer = bild("leer.png");
    imgGrund = leer.copy();
    imgBild[0] = leer.copy();
    imgVorschau[0] = leer.copy();
    imgNeutral[0] = leer.copy();
    for (int c = 1; c <= Farben; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const std::string n = std::to_string(c) + ".png";
        imgBild[i] = bild(("stein_" + n).c_str());
        imgVorschau[i] = bild(("vorschau_" + n).c_str());
        imgNeutral[i] = bild(("neutral_" + n).c_str());
    }
    imgPfeil[0] = bild("pfeil_0.png");
    imgPfeil[1] = bild("pfeil_1.png");
    cmdHilfeAuswahl = bild("hilfe.png");
    cmdHilfeGruen = bild("hilfe_gruen.png");
    cmdBeschreibungenAuswahl = bild("info.png");
    cmdBeschreibungenFruen = bild("info_gruen.png");
}

const QPixmap& frmBilder::zelle(const Bild& b) const
{
    const auto c = static_cast<std::size_t>(b.farbe);
    switch (b.satz) {
    case Satz::Bild:
        return imgBild[c];
    case Satz::Vorschau:
        return imgVorschau[c];
    case Satz::Neutral:
        return imgNeutral[c];
    case Satz::Grund:
        break;
    }
    return imgGrund;
}

} // namespace tupfenfeld
