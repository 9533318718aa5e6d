#pragma once

#include <QWidget>

class QLabel;

namespace shell {

class Umgebung;

// The full-screen background behind the game; its activation brings the main
// window back to the front.
class frmHintergrund : public QWidget {
    Q_OBJECT
public:
    explicit frmHintergrund(Umgebung& u);

    QLabel* Image1 = nullptr;

    void Form_Load();
    void Form_Activate();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Umgebung& u_;
};

} // namespace shell
