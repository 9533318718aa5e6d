/*
 * Reads and writes the game's settings file and saved games as lines of text. IniLesen trims
 * spaces from the first line and accepts a mode from 1 to 3; anything else, or a failed read,
 * gives 2. SpielstandLesen needs three lines, each a plain decimal number within its range; a read
 * error passes through, and bad content gives kDamaged. SpielstandSchreiben writes the same three
 * lines in the same order.
 */
#include "funkelgrund/rules/Dateien.h"

#include "platform/core/Files.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace funkelgrund {

namespace {

namespace fs = std::filesystem;

// A whole number written as plain decimal text: an optional minus and digits only.
bool strengeZahl(const std::string& text, long long& zahl)
{
    // from_chars rejects leading spaces and accepts only a leading '-', and '+' is refused
    // explicitly. Twelve characters at most fit a long long, and ptr == last rejects trailing
    // text: "-7" passes, "12a" fails.
    const char* first = text.data();
    const char* last = first + text.size();
    if (text.empty() || text.size() > 12 || text.front() == '+') {
        return false;
    }
    const auto [ptr, ec] = std::from_chars(first, last, zahl);
    return ec == std::errc() && ptr == last;
}

bool imBereich(long long zahl, long long von, long long bis)
{
    return zahl >= von && zahl <= bis;
}

} // namespace

std::string IniDatei(const std::string& ordner)
{
    return ordner + IniName;
}

bool IniSchreiben(const std::string& ordner, int modus)
{
    // True only when the write reports kNoError.
    return platform::writeTextFile(IniDatei(ordner), {std::to_string(modus)}) == platform::kNoError;
}

int IniLesen(const std::string& ordner)
{
    const platform::TextFile datei = platform::readTextFile(IniDatei(ordner), 1);
    // A failed read acts as an empty line, which gives mode 2.
    std::string zeile = datei.ok() ? datei.lines.front() : std::string();
    const auto anfang = zeile.find_first_not_of(' ');
    const auto ende = zeile.find_last_not_of(' ');
    // Only spaces are trimmed: " 3 " gives 3, and "4" is out of range and gives 2.
    zeile = anfang == std::string::npos ? "" : zeile.substr(anfang, ende - anfang + 1);
    long long modus = 0;
    return strengeZahl(zeile, modus) && imBereich(modus, 1, 3) ? static_cast<int>(modus) : 2;
}

bool SpieldateiVorhanden(const std::string& ordner)
{
    std::error_code ec;
    // The error_code overloads end the loop on a missing folder or a read error, returning false
    // instead of throwing.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        if (IstSpieldatei(it->path().filename().string()) && it->is_regular_file(ec)) {
            return true;
        }
    }
    return false;
}

bool IstSpieldatei(const std::string& name)
{
    // The extension is compared at the end of the name, byte for byte.
    const std::string endung = Endung;
    return name.size() >= endung.size() &&
           name.compare(name.size() - endung.size(), endung.size(), endung) == 0;
}

std::string MitEndung(const std::string& name)
{
    // A name that already ends in the extension does not get it twice.
    return IstSpieldatei(name) ? name : name + Endung;
}

std::string DateiTitel(const std::string& pfad)
{
    return fs::path(pfad).filename().string();
}

Gelesen SpielstandLesen(const std::string& pfad)
{
    Gelesen g;
    // At most three lines and kMaxSpielstandBytes are read.
    const platform::TextFile datei = platform::readTextFile(pfad, 3, kMaxSpielstandBytes);
    if (!datei.ok()) {
        g.fehler = datei.error;
        return g;
    }
    long long level = 0;
    long long punkte = 0;
    long long modus = 0;
    // Level 0..kLetzterLevel, points within ±kMaxPunkte and mode 1..3; a level of -1, for example,
    // makes the file damaged.
    if (!strengeZahl(datei.lines[0], level) || !strengeZahl(datei.lines[1], punkte) ||
        !strengeZahl(datei.lines[2], modus) || !imBereich(level, 0, kLetzterLevel) ||
        !imBereich(punkte, -kMaxPunkte, kMaxPunkte) || !imBereich(modus, 1, 3)) {
        g.fehler = platform::kDamaged;
        return g;
    }
    // The range checks above keep each value within its target type.
    g.stand = {static_cast<int>(level), static_cast<std::int32_t>(punkte), static_cast<int>(modus)};
    return g;
}

int SpielstandSchreiben(const std::string& pfad, const Spielstand& stand)
{
    // Level, points and mode in the order SpielstandLesen expects; the platform's error code is
    // returned.
    return platform::writeTextFile(pfad, {std::to_string(stand.level), std::to_string(stand.punkte),
                                          std::to_string(stand.modus)});
}

} // namespace funkelgrund
