/*
 * Keeps the best-players table as two parallel string lists, five names and five scores, and
 * converts it to and from the ten lines of its file. Scores stay text. alsZahl is the one parser
 * that platzFuer, punkteOhneZahl and anzeige use to read them, so a damaged line is judged the
 * same way everywhere. eintragen and nameSetzen pad short lists to five rows before they write.
 */
#include "shell/core/BesteListe.h"

#include <algorithm>
#include <charconv>

namespace shell {

namespace {
const char* const kNiemand = "Niemand";
const char* const kSpieler = "Spieler";

// Number of characters (UTF-8 code points) before byte index end.
std::size_t cutAfterCharacters(const std::string& text, std::size_t count)
{
    // Returns the byte offset at which character number count begins, skipping UTF-8 continuation
    // bytes: for aéb and count 2 that is 3. It returns text.size() when the text is shorter.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80) {
            if (chars == count) {
                return i;
            }
            ++chars;
        }
    }
    return text.size();
}
} // namespace

std::vector<std::string> BesteListe::standardZeilen(const std::array<std::int32_t, 5>& punkte)
{
    std::vector<std::string> zeilen(kPlaetze, kNiemand);
    for (std::int32_t p : punkte) {
        zeilen.push_back(std::to_string(p));
    }
    return zeilen;
}

void BesteListe::ausZeilen(const std::vector<std::string>& zeilen)
{
    lstName.clear();
    lstPunkte.clear();
    eingelesen = true;
    // The first five lines become names and the next five scores: a seven-line file gives five
    // names and two scores.
    for (std::size_t i = 0; i < zeilen.size() && i < 2 * kPlaetze; ++i) {
        (i < kPlaetze ? lstName : lstPunkte).push_back(zeilen[i]);
    }
}

std::vector<std::string> BesteListe::alsZeilen() const
{
    std::vector<std::string> zeilen(2 * kPlaetze);
    for (std::size_t i = 0; i < kPlaetze; ++i) {
        if (i < lstName.size()) {
            zeilen[i] = lstName[i];
        }
        if (i < lstPunkte.size()) {
            zeilen[i + kPlaetze] = lstPunkte[i];
        }
    }
    return zeilen;
}

bool BesteListe::punkteOhneZahl() const
{
    std::int32_t zahl = 0;
    return std::any_of(lstPunkte.begin(), lstPunkte.end(),
                       [&zahl](const std::string& text) { return !alsZahl(text, zahl); });
}

bool BesteListe::alsZahl(const std::string& text, std::int32_t& zahl)
{
    // Only spaces are trimmed. from_chars takes a leading minus but not a plus, and it must use up
    // the rest, so " 42 " reads 42 while "4 2" fails.
    std::size_t start = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (start == std::string::npos) {
        return false;
    }
    const char* first = text.data() + start;
    const char* last = text.data() + end + 1;
    const auto [ptr, ec] = std::from_chars(first, last, zahl);
    return ec == std::errc() && ptr == last;
}

std::string BesteListe::anzeige(const std::string& text)
{
    std::int32_t zahl = 0;
    return alsZahl(text, zahl) ? std::to_string(zahl) : std::string();
}

int BesteListe::platzFuer(std::int32_t punktestand, bool kleinerIstBesser) const
{
    // Example, higher better, scores 100, 80, 60, 40, 20: 70 gets place 2 and a tie at 20 gets -1.
    // With row 3 unreadable, any score up to 80 gets place 2.
    for (std::size_t i = 0; i < kPlaetze; ++i) {
        std::int32_t wert = 0;
        if (!alsZahl(eintragAn(lstPunkte, i), wert)) {
            return static_cast<int>(i);
        }
        if (kleinerIstBesser ? punktestand < wert : punktestand > wert) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void BesteListe::eintragen(int platz, std::int32_t punktestand)
{
    if (platz < 0 || platz >= kPlaetze) {
        return;
    }
    const auto p = static_cast<std::size_t>(platz);
    // Padding first lets a short list take an insert at any place; trimming afterwards drops what
    // was row five.
    lstName.resize(kPlaetze);
    lstPunkte.resize(kPlaetze);
    lstName.insert(lstName.begin() + static_cast<std::ptrdiff_t>(p), kSpieler);
    lstPunkte.insert(lstPunkte.begin() + static_cast<std::ptrdiff_t>(p),
                     std::to_string(punktestand));
    lstName.resize(kPlaetze);
    lstPunkte.resize(kPlaetze);
}

void BesteListe::nameSetzen(int platz, const std::string& name)
{
    if (platz < 0 || platz >= kPlaetze) {
        return;
    }
    lstName.resize(kPlaetze);
    const std::string sauber = bereinigterName(name);
    lstName[static_cast<std::size_t>(platz)] = sauber.empty() ? kSpieler : sauber;
}

bool BesteListe::nurNiemand() const
{
    for (const std::string& name : lstName) {
        if (name != kNiemand) {
            return false;
        }
    }
    return true;
}

std::string eintragAn(const std::vector<std::string>& liste, std::size_t i)
{
    return i < liste.size() ? liste[i] : std::string();
}

std::string bereinigterName(const std::string& name)
{
    std::string out;
    for (char c : name) {
        // CR and LF bytes are removed, then the text is cut after 30 code points, never inside a
        // multi-byte character.
        if (c != '\r' && c != '\n') {
            out += c;
        }
    }
    return out.substr(0, cutAfterCharacters(out, BesteListe::kMaxNameLength));
}

} // namespace shell
