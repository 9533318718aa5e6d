#pragma once

#include "kartenberg/ui/frmSpiel.h"
#include "shell/Spielstart.h"

namespace kartenberg {

// The start procedure: sound test, data folder, statistics, main window, background.
class iniKartenberg : public shell::Spielstart<frmSpiel> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace kartenberg
