#pragma once

#include <memory>

namespace platform {
class RandomSource;
}

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace tupfenfeld {

class frmTupfen;

// The start of the program; its windows live as long as this object.
class iniTupfen {
public:
    iniTupfen(shell::Umgebung& u, platform::RandomSource& random);
    ~iniTupfen();

    void Main();

    frmTupfen& tupfen() { return *frmTupfen_; }
    shell::frmHintergrund* hintergrund() { return frmHintergrund_.get(); }

private:
    shell::Umgebung& u_;
    std::unique_ptr<frmTupfen> frmTupfen_;
    std::unique_ptr<shell::frmHintergrund> frmHintergrund_;
};

} // namespace tupfenfeld
