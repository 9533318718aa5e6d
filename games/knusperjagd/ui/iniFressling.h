#pragma once

#include "platform/core/RandomSource.h"

#include <memory>

namespace shell {
class Umgebung;
class frmHintergrund;
} // namespace shell

namespace knusperjagd {

class frmFressling;

// The seed of the ghosts' draws: the game never reseeds, so every start repeats them.
inline constexpr std::uint32_t kZufallsKeim = 1;

// The start of the program; its windows live as long as this object.
class iniFressling {
public:
    explicit iniFressling(shell::Umgebung& u);
    ~iniFressling();

    void Main();

    frmFressling& hauptfenster() { return *frmFressling_; }
    shell::frmHintergrund* hintergrund() { return frmHintergrund_.get(); }

private:
    shell::Umgebung& u_;
    platform::MtRandomSource zufall_{kZufallsKeim};
    std::unique_ptr<frmFressling> frmFressling_;
    std::unique_ptr<shell::frmHintergrund> frmHintergrund_;
};

} // namespace knusperjagd
