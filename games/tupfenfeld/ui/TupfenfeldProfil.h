#pragma once

#include "shell/Profil.h"

namespace tupfenfeld {

// What the stone-group puzzle hands the game shell.
shell::Profil tupfenfeldProfil(shell::Version version);

} // namespace tupfenfeld
