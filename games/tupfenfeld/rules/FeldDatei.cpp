/*
 * Converts the dealt field to and from text lines, one colour number each, and reads and writes
 * the field file through the platform file calls. FeldLesen checks every value before it returns a
 * field. FeldSchreiben deletes the file when a write fails.
 */
#include "tupfenfeld/rules/FeldDatei.h"

#include "platform/core/Files.h"
#include "shell/core/Werte.h"

namespace tupfenfeld {

std::optional<std::array<int, Zellen>> FeldWerte(const std::vector<std::string>& zeilen)
{
    const auto werte = shell::ersteWerte(zeilen, Zellen);
    if (!werte) {
        return std::nullopt;
    }
    std::array<int, Zellen> farben{};
    for (std::size_t i = 0; i < farben.size(); ++i) {
        // Each value must be a whole number from 0 to Farben; one bad value rejects the whole
        // field.
        const auto zahl = shell::ganzeZahl((*werte)[i], 0, Farben);
        if (!zahl) {
            return std::nullopt;
        }
        farben[i] = static_cast<int>(*zahl);
    }
    return farben;
}

std::vector<std::string> FeldZeilen(const std::array<int, Zellen>& farben)
{
    std::vector<std::string> zeilen;
    zeilen.reserve(farben.size());
    for (int c : farben) {
        zeilen.push_back(std::to_string(c));
    }
    return zeilen;
}

GelesenesFeld FeldLesen(const std::string& pfad)
{
    // A missing file gives the default result, whose art is Fehlt.
    if (!platform::fileExists(pfad)) {
        return {};
    }
    const platform::TextFile datei = platform::readTextFile(pfad);
    const auto farben = FeldWerte(datei.lines);
    // A read error and a bad value both give Fehler, so callers cannot tell them apart.
    if (!datei.ok() || !farben) {
        return {GelesenesFeld::Art::Fehler, {}};
    }
    return {GelesenesFeld::Art::Gelesen, *farben};
}

bool FeldSchreiben(const std::string& pfad, const std::array<int, Zellen>& farben)
{
    if (platform::writeTextFile(pfad, FeldZeilen(farben)) == platform::kNoError) {
        return true;
    }
    if (platform::fileExists(pfad)) {
        platform::removeFile(pfad);
    }
    return false;
}

} // namespace tupfenfeld
