#pragma once

#include "shell/Spielstart.h"
#include "tupfenfeld/ui/frmTupfen.h"

namespace tupfenfeld {

// The start procedure: sound test, data folder, best list, main window with its cells and
// field file, background.
class iniSpiel : public shell::Spielstart<frmTupfen> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace tupfenfeld
