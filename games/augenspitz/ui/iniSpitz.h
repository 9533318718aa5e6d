#pragma once

#include "augenspitz/ui/frmSpielfeld.h"
#include "shell/Spielstart.h"

namespace augenspitz {

// The start of the program; its windows live as long as this object.
class iniSpitz : public shell::Spielstart<frmSpielfeld> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace augenspitz
