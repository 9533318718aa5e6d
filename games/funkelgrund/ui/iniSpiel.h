#pragma once

#include <memory>

namespace platform {
class RandomSource;
}

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace funkelgrund {

class frmSpielfeld;

// The start of the program; its windows live as long as this object.
class iniFunkelgrund {
public:
    iniFunkelgrund(shell::Umgebung& u, platform::RandomSource& zufall);
    ~iniFunkelgrund();

    void Main();

    frmSpielfeld& spielfeld() { return *frmSpielfeld_; }
    shell::frmHintergrund* hintergrund() { return frmHintergrund_.get(); }

private:
    shell::Umgebung& u_;
    std::unique_ptr<frmSpielfeld> frmSpielfeld_;
    std::unique_ptr<shell::frmHintergrund> frmHintergrund_;
};

} // namespace funkelgrund
