/*
 * Shows digits as pictures from the frmDigital store, one picture per label, chosen by digit and
 * colour; a digit outside the store's range shows the blank.
 */
#include "shell/ui/Ziffernanzeige.h"

#include "shell/ui/frmDigital.h"

#include <QLabel>

namespace shell {

const QPixmap& ziffernBild(int ziffer, Ziffernfarbe farbe)
{
    const frmDigital& store = frmDigital::instance();
    const auto& bilder = farbe == Ziffernfarbe::Rot ? store.imgRot : store.imgDiggi;
    const bool gueltig = ziffer >= 0 && ziffer < static_cast<int>(bilder.size());
    return bilder[static_cast<std::size_t>(gueltig ? ziffer : kLeer)];
}

void zeigeZiffern(std::span<QLabel* const> stellen, const std::vector<int>& ziffern,
                  Ziffernfarbe farbe)
{
    for (std::size_t i = 0; i < stellen.size(); ++i) {
        // Places past the last digit get kLeer; digits beyond the places are not shown.
        stellen[i]->setPixmap(ziffernBild(i < ziffern.size() ? ziffern[i] : kLeer, farbe));
    }
}

void zeigeZahl(std::span<QLabel* const> stellen, std::optional<long long> zahl, ZiffernRegel regel,
               Ziffernfarbe farbe)
{
    const int anzahl = static_cast<int>(stellen.size());
    // The number of places is the span's size; no number is passed on as -1.
    zeigeZiffern(stellen, ziffernFuer(zahl.value_or(-1), anzahl, regel), farbe);
}

} // namespace shell
