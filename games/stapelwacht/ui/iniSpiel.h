#pragma once

#include <memory>

namespace platform {
class RandomSource;
}

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace stapelwacht {

class frmSpielfeld;

// The start of the program; its windows live as long as this object.
class iniSpiel {
public:
    iniSpiel(shell::Umgebung& u, platform::RandomSource& random);
    ~iniSpiel();

    // The start-up; false when the program ends at once (another instance runs).
    bool Main();

    frmSpielfeld& spielfeld() { return *frmSpielfeld_; }
    shell::frmHintergrund* hintergrund() { return frmHintergrund_.get(); }

private:
    void DateienVorbereiten();

    shell::Umgebung& u_;
    std::unique_ptr<frmSpielfeld> frmSpielfeld_;
    std::unique_ptr<shell::frmHintergrund> frmHintergrund_;
};

} // namespace stapelwacht
