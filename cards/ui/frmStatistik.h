#pragma once

#include "cards/core/Statistik.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace cards {

// The two patiences that show the window; the foundation patience's is 5130 twips wide.
enum class StatistikVariante { Kartenberg, Gevierttanz };

// The bar chart: won and lost games as shares, drawn in the box's own coordinates
// (x from -0.5 to 2.5 left to right, y from 1.1 at the top to -0.1 at the bottom).
class StatistikBild : public QWidget {
    Q_OBJECT
public:
    StatistikBild(const StatistikZaehler& zaehler, QWidget* parent);

    // Called with every paint: false when no game was played and nothing is drawn.
    std::function<void(bool)> gemalt;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StatistikZaehler& zaehler_;
};

// Won/lost statistics of a patience: the counts, their chart and the reset. The game
// hands in its counts and what a confirmed reset does (zero the counts and save them),
// which the window calls once. Shown modally; it deletes itself when it closes.
class frmStatistik : public QDialog {
    Q_OBJECT
public:
    frmStatistik(shell::Umgebung& u, const StatistikZaehler& zaehler,
                 std::function<void()> zuruecksetzen, QWidget* parent,
                 StatistikVariante variante = StatistikVariante::Kartenberg);

    QLabel* Bezeichnung1 = nullptr;
    std::array<QLabel*, 3> Label{};       // 0 "Gewonnen", 2 "Verloren"
    std::array<QLabel*, 2> LabelAnzahl{}; // won, lost
    StatistikBild* Bild = nullptr;
    shell::KlickBild* lblClear = nullptr;
    shell::KlickBild* lblOk = nullptr;
    // Beside the visible area; reached by their access keys, Enter and Esc.
    QPushButton* cmdClear = nullptr;
    QPushButton* ButtonOK = nullptr;

    void Form_Activate();
    void lblClear_Click();
    void cmdClear_Click();
    void lblOk_Click();
    void ButtonOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void beschriftungen();
    void knoepfe();
    void Bild_Paint(bool gezeichnet);

    shell::Umgebung& u_;
    const StatistikZaehler& zaehler_;
    std::function<void()> zuruecksetzen_;
    StatistikVariante variante_;
};

} // namespace cards
