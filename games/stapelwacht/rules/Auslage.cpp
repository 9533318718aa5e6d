#include "stapelwacht/rules/Auslage.h"

#include <array>
#include <stdexcept>
#include <string>

namespace stapelwacht {

namespace {

void requirePlace(int place)
{
    if (place < 0 || place >= PlaceCount) {
        throw std::out_of_range("no card place: " + std::to_string(place));
    }
}

} // namespace

TwipPoint KartenPlatzPosition(int place, int placeWidth)
{
    requirePlace(place);
    const int step = placeWidth + 100;
    if (place <= 2) {
        return {3200 + place * 3500, 270};
    }
    if (place <= 8) {
        static constexpr std::array<int, 3> pairLefts{2500, 6200, 9600};
        const int pair = (place - 3) / 2;
        const int second = (place - 3) % 2;
        return {pairLefts[static_cast<std::size_t>(pair)] + second * step, 870};
    }
    if (place <= 17) {
        return {2100 + (place - 9) * step, 1470};
    }
    return {1600 + (place - FirstBottomPlace) * step, 2070};
}

std::optional<std::pair<int, int>> coveringPlaces(int place)
{
    requirePlace(place);
    if (place <= 2) {
        return std::make_pair(2 * place + 3, 2 * place + 4);
    }
    int offset = 0;
    if (place <= 4) {
        offset = 6;
    } else if (place <= 6) {
        offset = 7;
    } else if (place <= 8) {
        offset = 8;
    } else if (place <= 17) {
        offset = 9;
    } else {
        return std::nullopt;
    }
    return std::make_pair(place + offset, place + offset + 1);
}

} // namespace stapelwacht
