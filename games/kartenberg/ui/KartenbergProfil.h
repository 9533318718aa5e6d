/*
 * Declares the shell profile built from the program version.
 */
#pragma once

#include "shell/Profil.h"

namespace kartenberg {

shell::Profil kartenbergProfil(shell::Version version);

} // namespace kartenberg
