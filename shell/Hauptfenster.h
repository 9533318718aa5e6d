#pragma once

class QWidget;

namespace shell {

// What the shell needs of a game's main window.
class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;
    // The window itself: windows are placed by it, the background window shows it.
    virtual QWidget* fenster() = 0;
    // The game's step after the best-list dialogs; games without a list keep this.
    virtual void ExternesEnde() {}
};

} // namespace shell
