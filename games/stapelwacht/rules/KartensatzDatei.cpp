/*
 * Reads and writes the one-line card-set setting. The first value is passed to shell::ganzeZahl
 * with bounds 1 and 3, then to cards::isCardSet, and set 1 is used whenever either step fails.
 */
#include "stapelwacht/rules/KartensatzDatei.h"

#include "cards/core/CardPictures.h"
#include "shell/core/Werte.h"

namespace stapelwacht {

// A missing, empty or foreign first value gives set 1.
int kartensatzAusZeilen(const std::vector<std::string>& zeilen)
{
    const auto werte = shell::ersteWerte(zeilen, 1);
    if (!werte) {
        return 1;
    }
    const auto number = shell::ganzeZahl(werte->front(), 1, 3);
    return number && cards::isCardSet(static_cast<int>(*number)) ? static_cast<int>(*number) : 1;
}

std::vector<std::string> zeilenFuerKartensatz(int kartensatz)
{
    // No check is made here: the set is written as its decimal text, so 2 becomes {"2"}.
    return {std::to_string(kartensatz)};
}

} // namespace stapelwacht
