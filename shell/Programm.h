#pragma once

#include "platform/core/RandomSource.h"
#include "shell/Profil.h"

#include <functional>
#include <memory>

namespace shell {

class Umgebung;

// A game's start procedure: builds its windows on the Umgebung and returns what must
// live until the program ends.
using Startprozedur =
    std::function<std::shared_ptr<void>(Umgebung& u, platform::RandomSource& zufall)>;

// The body of every game's main(): the application (on X11 where a display exists),
// the real platform and windows, a clock-seeded random source, the game's Umgebung and
// its start procedure, then the event loop unless the start already ended the program.
int spieleProgramm(int argc, char** argv, const Profil& profil, const Startprozedur& start);

} // namespace shell
