#pragma once

#include "shell/Spielstart.h"
#include "ziffernhof/ui/frmZiffernhof.h"

namespace platform {
class Clock;
class RandomSource;
} // namespace platform

namespace ziffernhof {

// The start procedure: main window, empty field, sound test, background; no files, no
// data folder, no start sound.
class iniSpiel : public shell::Spielstart<frmZiffernhof> {
public:
    // The game's clock is the platform's.
    iniSpiel(shell::Umgebung& u, platform::RandomSource& zufall);
    iniSpiel(shell::Umgebung& u, platform::RandomSource& zufall, const platform::Clock& uhr);

    bool Main() override;
};

} // namespace ziffernhof
