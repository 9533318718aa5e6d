#pragma once

#include "shell/Profil.h"

namespace stapelwacht {

// How the three-peak patience uses the shell.
shell::Profil stapelwachtProfil(shell::Version version);

} // namespace stapelwacht
