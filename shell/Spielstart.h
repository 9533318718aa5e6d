#pragma once

#include "shell/Umgebung.h"
#include "shell/ui/frmHintergrund.h"

#include <memory>
#include <utility>

class QWidget;

namespace shell {

// Centres a window, its frame included, on the free area of the primary screen.
void zentrieren(QWidget* fenster);

// The base of every game's start procedure (the class of its ini module). The main
// window exists from the start, registered with the Umgebung and centred on the screen,
// so that the messages of the start-up are centred on it. Main() runs the game's own
// start-up steps in the order of its start-up and ends with zeigen(). Both windows live
// as long as this object.
template <class Fenster> class Spielstart {
public:
    template <class... Args>
    explicit Spielstart(Umgebung& u, Args&&... args)
        : u_(u), fenster_(std::make_unique<Fenster>(u, std::forward<Args>(args)...))
    {
        u_.setHauptfenster(fenster_.get());
        zentrieren(fenster_.get());
    }
    virtual ~Spielstart()
    {
        if (u_.hauptfenster() == fenster_.get()) {
            u_.setHauptfenster(nullptr);
        }
    }
    Spielstart(const Spielstart&) = delete;
    Spielstart& operator=(const Spielstart&) = delete;

    // The start-up; false when the program ends at once (another instance runs).
    virtual bool Main() = 0;

    Fenster& hauptfenster() { return *fenster_; }
    frmHintergrund* hintergrund() { return hintergrund_.get(); }

protected:
    // The background window covers the screen and the main window shows over it.
    void zeigen()
    {
        hintergrund_ = std::make_unique<frmHintergrund>(u_);
        hintergrund_->show();
        fenster_->show();
    }

    Umgebung& u_;

private:
    std::unique_ptr<Fenster> fenster_;
    std::unique_ptr<frmHintergrund> hintergrund_;
};

} // namespace shell
