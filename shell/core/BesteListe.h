#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// The five best players in memory: names and scores as text, best first, as the
// best-players window keeps them in its hidden lists.
class BesteListe {
public:
    static constexpr int kPlaetze = 5;
    static constexpr std::size_t kMaxNameLength = 30;

    std::vector<std::string> lstName;
    std::vector<std::string> lstPunkte;
    // The lists were filled from the file in this run (also when that read failed).
    bool eingelesen = false;

    // Ten lines: the default names and scores.
    static std::vector<std::string> standardZeilen(const std::array<std::int32_t, 5>& punkte);

    // Fills both lists from the lines of the file; lines past ten are ignored. A short
    // file leaves the lists short: they hold what was read, nothing more.
    void ausZeilen(const std::vector<std::string>& zeilen);
    // Ten lines for the file; missing entries stay empty.
    std::vector<std::string> alsZeilen() const;

    // True when a score line read is not a whole 32-bit number (a damaged file). Such a
    // line is kept as read: it moves with its row and is saved as it stands.
    bool punkteOhneZahl() const;

    // The place a score earns, -1 for none. Strict comparison from the best place
    // down; a row whose score is missing or not a whole number holds no result and is
    // an open place that any score takes.
    int platzFuer(std::int32_t punktestand, bool kleinerIstBesser) const;

    // Enters "Spieler" with the score at the place; the rows below move down unchanged
    // and the old fifth entry drops out.
    void eintragen(int platz, std::int32_t punktestand);

    // Sets the name at the place: line breaks removed, length capped; empty gives "Spieler".
    void nameSetzen(int platz, const std::string& name);

    // Score of a row as a number; nothing for text that is not a whole 32-bit number.
    static bool alsZahl(const std::string& text, std::int32_t& zahl);
    // A score as the windows show it: the number, or nothing for a line that holds none.
    static std::string anzeige(const std::string& text);

    bool nurNiemand() const;
};

// Entry i of one of the lists; empty past its end (a short file).
std::string eintragAn(const std::vector<std::string>& liste, std::size_t i);

// A typed name as it may stand in the file: no line breaks, at most kMaxNameLength characters.
std::string bereinigterName(const std::string& name);

} // namespace shell
