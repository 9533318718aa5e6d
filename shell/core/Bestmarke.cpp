#include "shell/core/Bestmarke.h"

#include "shell/core/BesteListe.h"

namespace shell {

bool IstBestmarke(std::int32_t Punktestand, std::int32_t FuenfterBester)
{
    return Punktestand > FuenfterBester;
}

std::int32_t FuenfterBester(const BesteListe& liste, std::int32_t ersatz)
{
    constexpr std::size_t fuenfter = BesteListe::kPlaetze - 1;
    std::int32_t zahl = 0;
    if (liste.lstPunkte.size() > fuenfter && BesteListe::alsZahl(liste.lstPunkte[fuenfter], zahl)) {
        return zahl;
    }
    return ersatz;
}

} // namespace shell
