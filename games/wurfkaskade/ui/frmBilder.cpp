#include "wurfkaskade/ui/frmBilder.h"
#include "shell/ui/Bild.h"

namespace wurfkaskade {

namespace {

QPixmap bild(const QString& name)
{
    return shell::bild(QStringLiteral(":/wurfkaskade/") + name + QStringLiteral(".png"));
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
    for (std::size_t i = 0; i < 2; ++i) {
        imgPfeilLinks[i] = bild(QStringLiteral("pfeil_links%1").arg(i));
        imgPfeilRechts[i] = bild(QStringLiteral("pfeil_rechts%1").arg(i));
    }
    cmdHilfeAuswahl = bild(QStringLiteral("hilfe"));
    cmdHilfeGruen = bild(QStringLiteral("hilfe_gruen"));
    cmdBeschreibungenAuswahl = bild(QStringLiteral("info"));
    cmdBeschreibungenFruen = bild(QStringLiteral("info_gruen"));
}

const frmBilder& frmBilder::instance()
{
    static const frmBilder store;
    return store;
}

} // namespace wurfkaskade
