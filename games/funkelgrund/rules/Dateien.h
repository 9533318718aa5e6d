#pragma once

#include "funkelgrund/rules/Spiel.h"

#include <string>

// The mode file and the saved games. Folders are passed with a trailing separator.
namespace funkelgrund {

inline constexpr const char* IniName = "funkelgrund.ini";
inline constexpr const char* Endung = ".fgl";
// A saved game is three short lines; anything larger is no saved game.
inline constexpr std::uintmax_t kMaxSpielstandBytes = 4096;
inline constexpr std::int32_t kMaxPunkte = 1000000;

std::string IniDatei(const std::string& ordner);
// Writes the mode as one line; false when it could not be written.
bool IniSchreiben(const std::string& ordner, int modus);
// The mode of the file; 2 when it is missing, damaged or holds no mode 1 to 3.
int IniLesen(const std::string& ordner);

// True when the folder holds a regular file named *.fgl.
bool SpieldateiVorhanden(const std::string& ordner);
// The name ends exactly in ".fgl" (capitals do not count).
bool IstSpieldatei(const std::string& name);
// The name with ".fgl" appended unless it ends in it.
std::string MitEndung(const std::string& name);
// The file's name without its folder.
std::string DateiTitel(const std::string& pfad);

struct Gelesen {
    Spielstand stand;
    int fehler = 0; // 0 read, else the error number for the message
};
// Reads a saved game: only a regular file of at most a few KiB whose three lines are
// whole numbers, the level 0 to 40, the points within +-kMaxPunkte and the mode 1 to 3.
Gelesen SpielstandLesen(const std::string& pfad);
// Writes the three lines; 0 or the error number.
int SpielstandSchreiben(const std::string& pfad, const Spielstand& stand);

} // namespace funkelgrund
