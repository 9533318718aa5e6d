#include "funkelgrund/ui/frmBilder.h"

#include "shell/ui/Bild.h"
#include "shell/ui/Twips.h"

namespace funkelgrund {

QPixmap bild(const QString& name)
{
    return shell::bild(QStringLiteral(":/funkelgrund/") + name + QStringLiteral(".png"));
}

namespace {

QPixmap zelleBild(const QString& name)
{
    const int seite = shell::tw(705);
    return bild(name).scaled(seite, seite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

frmBilder::frmBilder()
{
    for (std::size_t i = 0; i < imgPlatte.size(); ++i) {
        imgPlatte[i] = zelleBild(QStringLiteral("platte%1").arg(i));
    }
    imgDiamant = zelleBild(QStringLiteral("diamant"));
    for (std::size_t i = 0; i < imgZahl.size(); ++i) {
        imgZahl[i] = bild(QStringLiteral("zahl%1").arg(i));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        imgPfeil[i] = bild(QStringLiteral("pfeil%1").arg(i));
        imgPfeilhoch[i] = bild(QStringLiteral("pfeilhoch%1").arg(i));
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
        break;
    }
    return imgPlatte[1];
}

} // namespace funkelgrund
