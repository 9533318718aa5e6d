/*
 * Turns a score or small count into digit-picture indices, units first, with BlankDigit filling
 * the unused places.
 */
#include "stapelwacht/rules/Displays.h"

#include <algorithm>

namespace stapelwacht {

std::array<int, 6> scoreDigits(std::optional<std::int32_t> score)
{
    std::array<int, 6> places{};
    places.fill(BlankDigit);
    if (!score || *score <= 0) {
        return places;
    }
    std::int32_t rest = std::min<std::int32_t>(*score, 999999);
    // The loop stops once rest reaches 0, so leading zeros stay blank. For example, 305 gives {5,
    // 0, 3, blank, blank, blank}.
    for (int& place : places) {
        if (rest == 0) {
            break;
        }
        place = static_cast<int>(rest % 10);
        rest /= 10;
    }
    return places;
}

std::array<int, 2> twoPlaceDigits(std::optional<int> number)
{
    if (!number || *number < 0 || *number > 99) {
        return {BlankDigit, BlankDigit};
    }
    // For example, 7 gives {7, blank} and 42 gives {2, 4}.
    return {*number % 10, *number >= 10 ? *number / 10 : BlankDigit};
}

} // namespace stapelwacht
