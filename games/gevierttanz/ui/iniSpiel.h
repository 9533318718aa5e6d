#pragma once

#include <memory>

namespace platform {
class RandomSource;
}

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace gevierttanz {

class frmGevierttanz;

// The start of the program; its windows live as long as this object.
class iniGevierttanz {
public:
    iniGevierttanz(shell::Umgebung& u, platform::RandomSource& random);
    ~iniGevierttanz();

    void Main();

    frmGevierttanz& spiel() { return *frmGevierttanz_; }
    shell::frmHintergrund* hintergrund() { return frmHintergrund_.get(); }

private:
    void StatistikVorbereiten();

    shell::Umgebung& u_;
    std::unique_ptr<frmGevierttanz> frmGevierttanz_;
    std::unique_ptr<shell::frmHintergrund> frmHintergrund_;
};

} // namespace gevierttanz
