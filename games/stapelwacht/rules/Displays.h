#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace stapelwacht {

// Index of the blank among the digit pictures 0 to 9.
inline constexpr int BlankDigit = 10;

// The six score places, units first. Blank for no score; a score above 999999 shows
// 999999.
std::array<int, 6> scoreDigits(std::optional<std::int32_t> score);

// Two places, units first: 0 to 9 in the units place with the tens blank, 10 to 99 as
// two digits; none, a negative number or 100 and more leave both blank.
std::array<int, 2> twoPlaceDigits(std::optional<int> number);

} // namespace stapelwacht
