#pragma once

#include <memory>

namespace platform {
class RandomSource;
}

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace wurfkaskade {

class frmSpielFeld;

// The windows of a running program; empty when the start was refused.
struct Programm {
    std::unique_ptr<frmSpielFeld> spielFeld;
    std::unique_ptr<shell::frmHintergrund> hintergrund;

    Programm();
    Programm(Programm&&) noexcept;
    Programm& operator=(Programm&&) noexcept;
    ~Programm();
};

// The start procedure: sound test, data folder, main window, best list, background.
Programm Main(shell::Umgebung& u, platform::RandomSource& random);

} // namespace wurfkaskade
