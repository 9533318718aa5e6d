#pragma once

#include "gevierttanz/ui/frmGevierttanz.h"
#include "shell/Spielstart.h"

namespace gevierttanz {

// The start procedure: sound test, data folder, statistics, main window, background and
// the blinking start arrow.
class iniSpiel : public shell::Spielstart<frmGevierttanz> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace gevierttanz
