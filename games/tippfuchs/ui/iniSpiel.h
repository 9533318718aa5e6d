#pragma once

#include "shell/Spielstart.h"
#include "tippfuchs/ui/frmSpielfeld.h"

namespace tippfuchs {

// The start procedure: sound test, main window, data folder, best list, first round,
// background.
class iniSpiel : public shell::Spielstart<frmSpielfeld> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace tippfuchs
