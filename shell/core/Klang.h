#pragma once

#include <string>
#include <vector>

namespace shell {

// The collection's sounds by name, numbered as in the standard table. A game's own
// table (Profil::sounds) says which of them it has and under which number.
// Chimes is no number of the standard table: only games with a table of their own have it.
enum class Klang { Start = 1, Frage, Fehler, Whoosh, Tada, Blip, Ding, Chimes };

// The sound's file in the program folder, capitals as written.
const std::string& klangDatei(Klang klang);

// The standard table's files of the numbers 1 to count.
std::vector<std::string> standardSounds(int count);

} // namespace shell
