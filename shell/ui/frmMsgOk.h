#pragma once

#include "shell/ui/MeldungsFenster.h"

namespace shell {

// The message window with one button.
class frmMsgOk : public MeldungsFenster {
    Q_OBJECT
public:
    explicit frmMsgOk(Umgebung& u, QWidget* parent = nullptr);

    KlickBild* lblOk = nullptr;
    KlickBild* Image2 = nullptr; // close symbol

    void lblOk_Click();
    void Image2_Click();

protected:
    bool taste(int key) override;
};

} // namespace shell
