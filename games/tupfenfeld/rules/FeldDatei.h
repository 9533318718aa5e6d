#pragma once

#include "tupfenfeld/rules/Spielfeld.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The field file "tupfen.ini": the field as it was dealt, one colour number a line in
// cell order, for the repeat of a level.
namespace tupfenfeld {

inline constexpr const char* FeldDateiName = "tupfen.ini";

// The 140 values of the file's lines, each value ending at a comma or a line end; none
// when there are fewer, or one of them is not a whole number from 0 to 4.
std::optional<std::array<int, Zellen>> FeldWerte(const std::vector<std::string>& zeilen);

std::vector<std::string> FeldZeilen(const std::array<int, Zellen>& farben);

struct GelesenesFeld {
    enum class Art { Gelesen, Fehlt, Fehler };
    Art art = Art::Fehlt;
    std::array<int, Zellen> farben{};
};

// Reads and checks the whole file before anything uses it.
GelesenesFeld FeldLesen(const std::string& pfad);

// Writes the file whole; after a failure no old field is left behind, so a later repeat
// cannot bring back the field of an earlier level. True when written.
bool FeldSchreiben(const std::string& pfad, const std::array<int, Zellen>& farben);

} // namespace tupfenfeld
