#pragma once

#include <memory>

namespace platform {
class Clock;
class RandomSource;
} // namespace platform

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace ziffernhof {

class frmZiffernhof;

// The start of the program; its windows live as long as this object.
class iniZiffernhof {
public:
    iniZiffernhof(shell::Umgebung& u, platform::RandomSource& zufall, const platform::Clock& uhr);
    ~iniZiffernhof();

    // The start-up: no files, no data folder, no start sound.
    void Main();

    frmZiffernhof& hauptfenster() { return *frmZiffernhof_; }
    shell::frmHintergrund* hintergrund() { return frmHintergrund_.get(); }

private:
    shell::Umgebung& u_;
    std::unique_ptr<frmZiffernhof> frmZiffernhof_;
    std::unique_ptr<shell::frmHintergrund> frmHintergrund_;
};

} // namespace ziffernhof
