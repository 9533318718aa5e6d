/*
 * Declares the shell profile for this game, built from a version.
 */
#pragma once

#include "shell/Profil.h"

namespace gevierttanz {

shell::Profil gevierttanzProfil(shell::Version version);

} // namespace gevierttanz
