#pragma once

#include "shell/Profil.h"

namespace augenspitz {

// What this game's use of the shell differs in.
shell::Profil augenspitzProfil(shell::Version version);

} // namespace augenspitz
