#pragma once

#include <memory>

namespace platform {
class RandomSource;
}

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace tippfuchs {

class frmSpielfeld;

// The start of the program; its windows live as long as this object.
class iniTippfuchs {
public:
    iniTippfuchs(shell::Umgebung& u, platform::RandomSource& zufall);
    ~iniTippfuchs();

    // The start-up; false when the program ends at once (another instance runs).
    bool Main();

    frmSpielfeld& spielfeld() { return *frmSpielfeld_; }
    shell::frmHintergrund* hintergrund() { return frmHintergrund_.get(); }

private:
    shell::Umgebung& u_;
    std::unique_ptr<frmSpielfeld> frmSpielfeld_;
    std::unique_ptr<shell::frmHintergrund> frmHintergrund_;
};

} // namespace tippfuchs
