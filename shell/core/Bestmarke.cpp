#include "shell/core/Bestmarke.h"

#include "shell/core/BesteListe.h"

#include <optional>

namespace shell {

bool IstBestmarke(std::int32_t Punktestand, std::int32_t FuenfterBester)
{
    return Punktestand > FuenfterBester;
}

std::int32_t FuenfterBester(const BesteListe& liste, std::int32_t ohneZahl)
{
    constexpr std::size_t fuenfter = BesteListe::kPlaetze - 1;
    std::int32_t zahl = 0;
    if (liste.lstPunkte.size() > fuenfter && BesteListe::alsZahl(liste.lstPunkte[fuenfter], zahl)) {
        return zahl;
    }
    std::optional<std::int32_t> unterste;
    for (const std::string& text : liste.lstPunkte) {
        if (BesteListe::alsZahl(text, zahl) && (!unterste || zahl < *unterste)) {
            unterste = zahl;
        }
    }
    return unterste.value_or(ohneZahl);
}

} // namespace shell
