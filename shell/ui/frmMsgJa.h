#pragma once

#include "shell/ui/MeldungsFenster.h"

namespace shell {

// The question window: Ja answers 1, Nein 2, closing without an answer 3.
class frmMsgJa : public MeldungsFenster {
    Q_OBJECT
public:
    explicit frmMsgJa(Umgebung& u, QWidget* parent = nullptr);

    KlickBild* lblJa = nullptr;
    KlickBild* lblNein = nullptr;
    KlickBild* Image1 = nullptr; // close symbol

    // The answer; 3 until the player answers.
    int antwort() const { return antwort_; }

    void lblJa_Click() { antworten(1); }
    void lblNein_Click() { antworten(2); }
    void Image1_Click() { antworten(3); }
    // The older form's public close: answer 3, then close.
    void OhneAntwortSchliessen() { antworten(3); }

protected:
    bool taste(int key) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void antworten(int antwort);
    int antwort_ = 3;
};

} // namespace shell
