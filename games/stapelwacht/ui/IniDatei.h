#pragma once

#include <string>

namespace shell {
class Umgebung;
}

// The card-set setting file "stapelwacht.ini": one line with the set in use.
namespace stapelwacht {

// In the data folder, or in the program folder when there is none.
std::string IniDatei(const shell::Umgebung& u);

// The set the file holds; a missing, unreadable or damaged file gives set 1, silently.
int IniLesen(const shell::Umgebung& u);

// Writes the set; a failure is reported (sound 3 and a message on the main window) and
// the old file stays whole. True when the file was written.
bool IniSchreiben(shell::Umgebung& u, int kartensatz);

} // namespace stapelwacht
