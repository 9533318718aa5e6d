#pragma once

#include "shell/Profil.h"

namespace funkelgrund {

// The game's form of the shell.
shell::Profil funkelgrundProfil(shell::Version version);

} // namespace funkelgrund
