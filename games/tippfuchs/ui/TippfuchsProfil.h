#pragma once

#include "shell/Profil.h"

namespace tippfuchs {

// What the secret-number game hands the shell: its titles, sounds, manuals and its
// best list, in which fewer tries rank higher.
shell::Profil tippfuchsProfil(shell::Version version);

} // namespace tippfuchs
