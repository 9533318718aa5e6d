#pragma once

#include "shell/Spielstart.h"
#include "wurfkaskade/ui/frmSpielFeld.h"

namespace wurfkaskade {

// The start procedure: sound test, main window, data folder, best list, background.
class iniSpiel : public shell::Spielstart<frmSpielFeld> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace wurfkaskade
