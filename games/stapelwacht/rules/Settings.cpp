/*
 * Reads and writes the card-set setting lines. Any empty input, leftover characters, out-of-range
 * number or set rejected by cards::isCardSet falls back to set 1.
 */
#include "stapelwacht/rules/Settings.h"

#include "cards/core/CardPictures.h"

#include <charconv>
#include <cstdint>

namespace stapelwacht {

namespace {

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    // For example, "  2 \r" becomes "2".
    return text.substr(first, last - first + 1);
}

} // namespace

// The first value runs up to the first comma or the line end.
int parseKartensatz(const std::vector<std::string>& lines)
{
    if (lines.empty()) {
        return 1;
    }
    // Only the text before the first comma of the first line counts.
    std::string value = trimmed(lines.front().substr(0, lines.front().find(',')));
    if (!value.empty() && value.front() == '+') {
        // from_chars does not accept a leading plus, so one is removed first.
        value.erase(0, 1);
    }
    // With a 16-bit target, a number such as 70000 gives a range error rather than wrapping.
    std::int16_t number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // stop != end rejects trailing text, so "3x" falls back to set 1.
    if (value.empty() || error != std::errc() || stop != end || !cards::isCardSet(number)) {
        return 1;
    }
    return number;
}

std::vector<std::string> formatKartensatz(int kartensatz)
{
    return {std::to_string(kartensatz)};
}

} // namespace stapelwacht
