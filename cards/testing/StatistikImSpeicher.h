#pragma once

#include "cards/core/Statistik.h"

#include <optional>

namespace cards::testing {

// A statistics file in memory whose writes can be made to fail; a failed write leaves it.
struct StatistikImSpeicher : StatistikZugriff {
    std::optional<StatistikStand> aufPlatte() const override { return inhalt; }
    bool schreiben(const StatistikStand& stand) const override
    {
        if (haelt) {
            inhalt = stand;
        }
        return haelt;
    }
    mutable std::optional<StatistikStand> inhalt;
    bool haelt = true;
};

} // namespace cards::testing
