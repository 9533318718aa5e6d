#pragma once

#include "shell/Spielstart.h"
#include "stapelwacht/ui/frmSpielfeld.h"

namespace stapelwacht {

// The start of the program; its windows live as long as this object.
class iniSpiel : public shell::Spielstart<frmSpielfeld> {
public:
    using Spielstart::Spielstart;

    bool Main() override;

private:
    void DateienVorbereiten();
};

} // namespace stapelwacht
