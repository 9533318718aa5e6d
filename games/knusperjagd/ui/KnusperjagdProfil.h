#pragma once

#include "shell/Profil.h"

namespace knusperjagd {

// What the maze game hands the shell: the older windows, its best list, its texts.
shell::Profil knusperjagdProfil(shell::Version version);

} // namespace knusperjagd
