#include "augenspitz/ui/frmBilder.h"

#include "augenspitz/rules/Spiel.h"
#include "shell/ui/Bild.h"

namespace augenspitz {

namespace {

QPixmap bild(const QString& name)
{
    return shell::bild(QStringLiteral(":/augenspitz/") + name + QStringLiteral(".png"));
}

} // namespace

frmBilder::frmBilder()
{
    for (std::size_t i = 0; i < imgWurf.size(); ++i) {
        imgWurf[i] = bild(QStringLiteral("wurf%1").arg(i));
    }
    for (std::size_t i = 0; i < imgDreh.size(); ++i) {
        imgDreh[i] = bild(QStringLiteral("dreh%1").arg(i));
    }
    imgPfeilLinks[0] = bild(QStringLiteral("pfeil_links0"));
    imgPfeilLinks[1] = bild(QStringLiteral("pfeil_links1"));
    imgPfeilrechts[1] = bild(QStringLiteral("pfeil_rechts1"));
    cmdHilfeAuswahl = bild(QStringLiteral("hilfe"));
    cmdHilfeGruen = bild(QStringLiteral("hilfe_gruen"));
    cmdBeschreibungenAuswahl = bild(QStringLiteral("info"));
    cmdallgemeinGruen = bild(QStringLiteral("info_gruen"));
}

const frmBilder& frmBilder::instance()
{
    static const frmBilder store;
    return store;
}

const QPixmap& frmBilder::wuerfel(int bild) const
{
    if (bild >= Dreh && bild < Dreh + DrehBilder) {
        return imgDreh[static_cast<std::size_t>(bild - Dreh)];
    }
    return imgWurf[static_cast<std::size_t>(bild >= 1 && bild <= 6 ? bild : LeererWuerfel)];
}

} // namespace augenspitz
