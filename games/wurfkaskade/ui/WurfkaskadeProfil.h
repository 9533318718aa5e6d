#pragma once

#include "shell/Profil.h"

namespace wurfkaskade {

// How the five-dice game uses the shell.
shell::Profil wurfkaskadeProfil(shell::Version version);

} // namespace wurfkaskade
