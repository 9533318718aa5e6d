#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class KlickBild;
class Umgebung;

// The best-players window: shows the five best with their scores in digit
// pictures and, in entry mode, takes the new player's name.
class frmBeste : public QDialog {
    Q_OBJECT
public:
    explicit frmBeste(Umgebung& u, QWidget* parent = nullptr);

    std::array<QLineEdit*, 10> txtSpieler{}; // names 0..4, scores 5..9 (hidden)
    std::array<QLabel*, 35> imgDiggi{};      // row r, place k from the right: 7r + k
    KlickBild* cmdEnde = nullptr;
    KlickBild* lblClear = nullptr;
    QPushButton* cmdClear = nullptr;

    void Form_Activate();
    void cmdEnde_Click();
    void lblClear_Click();
    void cmdClear_Click();
    // The title bar's close box: nothing is taken.
    bool schliessfeldBenutzt() const { return schliessfeld_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layoutRegel();
    void punkteZeichnen();
    void kopfzeilen();
    void knoepfe();
    QLineEdit* namensFeld(int index);

    Umgebung& u_;
    bool schliessfeld_ = false;
};

} // namespace shell
