/*
 * Maps Klang values to their files through one fixed table in enum order.
 */
#include "shell/core/Klang.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {

const std::array<std::string, 8>& dateien()
{
    static const std::array<std::string, 8> alle{"START.WAV",  "FRAGE.WAV", "FEHLER.WAV",
                                                 "WHOOSH.WAV", "TADA.WAV",  "BLIP.WAV",
                                                 "ding.wav",   "CHIMES.WAV"};
    return alle;
}

} // namespace

const std::string& klangDatei(Klang klang)
{
    // Enum values start at 1, so Start reads element 0.
    return dateien()[static_cast<std::size_t>(klang) - 1];
}

std::vector<std::string> standardSounds(int count)
{
    // Clamped to 0..7, so Chimes, the eighth file, never enters the standard table; a count of 10
    // gives seven files.
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, 7));
    return {dateien().begin(), dateien().begin() + static_cast<std::ptrdiff_t>(n)};
}

} // namespace shell
