/*
 * Computes the bar a running score must beat to earn an early best-list entry.
 */
#include "shell/core/Bestmarke.h"

#include "shell/core/BesteListe.h"

#include <algorithm>

namespace shell {

bool IstBestmarke(std::int32_t Punktestand, std::int32_t FuenfterBester)
{
    return Punktestand > FuenfterBester;
}

std::int32_t FuenfterBester(const BesteListe& liste, std::int32_t offen)
{
    std::int32_t unterste = std::numeric_limits<std::int32_t>::max();
    for (std::size_t i = 0; i < BesteListe::kPlaetze; ++i) {
        std::int32_t zahl = 0;
        if (!BesteListe::alsZahl(eintragAn(liste.lstPunkte, i), zahl)) {
            // One unreadable or missing row among the five returns offen at once, whatever the
            // other rows hold.
            return offen;
        }
        unterste = std::min(unterste, zahl);
    }
    return unterste;
}

} // namespace shell
