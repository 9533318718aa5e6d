#pragma once

#include "funkelgrund/ui/frmSpielfeld.h"
#include "shell/Spielstart.h"

namespace funkelgrund {

// The start procedure: data folder, mode file, best list, sound menu, the waiting board
// and the background.
class iniSpiel : public shell::Spielstart<frmSpielfeld> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace funkelgrund
