/*
 * Splits data-file lines into comma-separated values and parses whole numbers, trimming spaces,
 * tabs, CR and LF around each value.
 */
#include "shell/core/Werte.h"

#include <charconv>

namespace shell {

namespace {

constexpr const char* kBlanks = " \t\r\n";

std::string ohneRaender(const std::string& text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

std::vector<std::string> werteAus(const std::vector<std::string>& zeilen)
{
    std::vector<std::string> werte;
    for (const std::string& zeile : zeilen) {
        std::size_t anfang = 0;
        while (true) {
            // With no comma, komma - anfang is huge and substr takes the rest of the line. "3,,7"
            // gives 3, an empty value and 7, and a trailing comma adds an empty value.
            const std::size_t komma = zeile.find(',', anfang);
            werte.push_back(ohneRaender(zeile.substr(anfang, komma - anfang)));
            if (komma == std::string::npos) {
                break;
            }
            anfang = komma + 1;
        }
    }
    return werte;
}

std::optional<std::vector<std::string>> ersteWerte(const std::vector<std::string>& zeilen,
                                                   std::size_t anzahl)
{
    std::vector<std::string> werte = werteAus(zeilen);
    if (werte.size() < anzahl) {
        return std::nullopt;
    }
    werte.resize(anzahl);
    return werte;
}

std::optional<long long> ganzeZahl(const std::string& wert, long long min, long long max)
{
    std::string text = ohneRaender(wert);
    // from_chars rejects a plus sign, so it is removed here; "+-5" and a lone "+" are refused.
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
        if (text.empty() || text.front() == '-') {
            return std::nullopt;
        }
    }
    long long zahl = 0;
    const char* ende = text.data() + text.size();
    const auto [stop, fehler] = std::from_chars(text.data(), ende, zahl);
    // Empty text, trailing characters such as "12a", a value overflowing long long and one outside
    // min..max all give nothing.
    if (fehler != std::errc() || stop != ende || zahl < min || zahl > max) {
        return std::nullopt;
    }
    return zahl;
}

} // namespace shell
