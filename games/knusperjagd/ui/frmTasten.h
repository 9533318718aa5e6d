#pragma once

#include <QDialog>

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

class QLabel;

namespace knusperjagd {

// The key-help window: the keys of the game and what they do.
class frmTasten : public QDialog {
    Q_OBJECT
public:
    frmTasten(shell::Umgebung& u, QWidget* parent = nullptr);

    QLabel* lblNurBereit = nullptr;
    shell::KlickBild* imgSchliessen = nullptr;

private:
    void zeilen();
    void schliessenKnopf();
};

} // namespace knusperjagd
