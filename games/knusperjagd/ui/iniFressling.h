#pragma once

#include "knusperjagd/ui/frmFressling.h"
#include "shell/Spielstart.h"

namespace knusperjagd {

// The start procedure: data folder, best list, main window, sound test, background.
class iniFressling : public shell::Spielstart<frmFressling> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace knusperjagd
