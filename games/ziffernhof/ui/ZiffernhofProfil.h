#pragma once

#include "shell/Profil.h"

namespace ziffernhof {

// What the 4x4 number puzzle hands the shell: its titles, sounds and manuals; it keeps
// no files.
shell::Profil ziffernhofProfil(shell::Version version);

} // namespace ziffernhof
