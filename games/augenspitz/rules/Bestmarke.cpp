/*
 * Decides whether a score enters the best list: it must be higher than the score in the list's
 * last place, or higher than ersatz when that place is missing or does not read as a number.
 */
#include "augenspitz/rules/Bestmarke.h"

#include "shell/core/BesteListe.h"

namespace augenspitz {

bool IstBestmarke(std::int32_t Punktestand, std::int32_t FuenfterBester)
{
    return Punktestand > FuenfterBester;
}

std::int32_t FuenfterBester(const shell::BesteListe& liste, std::int32_t ersatz)
{
    constexpr std::size_t fuenfter = shell::BesteListe::kPlaetze - 1;
    std::int32_t zahl = 0;
    if (liste.lstPunkte.size() > fuenfter &&
        shell::BesteListe::alsZahl(liste.lstPunkte[fuenfter], zahl)) {
        return zahl;
    }
    return ersatz;
}

} // namespace augenspitz
