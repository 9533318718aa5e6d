#pragma once

#include <QPixmap>

#include <array>

namespace shell {

// The store of the digit pictures, black and red, 0 to 9 and the blank at 10.
class frmDigital {
public:
    static const frmDigital& instance();

    std::array<QPixmap, 11> imgDiggi; // black
    std::array<QPixmap, 11> imgRot;   // red

private:
    frmDigital();
};

} // namespace shell
