#pragma once

#include <memory>

namespace platform {
class RandomSource;
}

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace kartenberg {

class frmSpiel;

// The start of the program; its windows live as long as this object.
class iniKartenberg {
public:
    iniKartenberg(shell::Umgebung& u, platform::RandomSource& random);
    ~iniKartenberg();

    void Main();

    frmSpiel& spiel() { return *frmSpiel_; }
    shell::frmHintergrund* hintergrund() { return frmHintergrund_.get(); }

private:
    void StatistikVorbereiten();

    shell::Umgebung& u_;
    std::unique_ptr<frmSpiel> frmSpiel_;
    std::unique_ptr<shell::frmHintergrund> frmHintergrund_;
};

} // namespace kartenberg
