#pragma once

#include "shell/Hauptfenster.h"
#include "tippfuchs/rules/Spiel.h"

#include <QColor>
#include <QMainWindow>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace platform {
class RandomSource;
}

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace tippfuchs {

// Back colours of a key that is on (light green) and off (light red).
inline const QColor TasteAn{0xC0, 0xFF, 0xC0};
inline const QColor TasteAus{0xFF, 0xC0, 0xC0};

// The window of the secret-number game: the keypad, the entry, the answers and the two
// rows. Every click becomes a call of the rules; the window then shows the rules'
// state and plays what the call reports.
class frmSpielfeld : public QMainWindow, public shell::Hauptfenster {
    Q_OBJECT
public:
    frmSpielfeld(shell::Umgebung& u, platform::RandomSource& zufall);
    ~frmSpielfeld() override;

    std::array<QLabel*, 2> Label1{}; // the title and its shadow
    shell::KlickBild* lblHilfe = nullptr;
    shell::KlickBild* lblInfo = nullptr;
    QLabel* lblMeldung = nullptr;
    QLabel* imgGross = nullptr;
    QLabel* imgKlein = nullptr;
    QLabel* lblKlein = nullptr;
    QLabel* Image2 = nullptr; // tries
    std::array<QLabel*, 4> imgVersuch{};
    QLabel* imgEnde = nullptr;
    shell::KlickBild* lblEnde = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, 10> cmdZahl{};
    QPushButton* cmdKorrektur = nullptr;
    QPushButton* cmdGesucht = nullptr;
    QFrame* picGesucht = nullptr;
    std::array<QLabel*, 3> imgDiggi{}; // the entry, 2 the first digit
    std::array<QLabel*, 3> imgPfeil{};
    std::array<QLabel*, 5> lblEingabe{}; // 0 to 2 hidden digits, 3 and 4 row captions
    QLabel* Image4 = nullptr;            // last too-big guess
    std::array<QLabel*, 4> imgKleiner{};
    QLabel* Image5 = nullptr; // last too-small guess
    std::array<QLabel*, 3> imgGroesser{};
    // Beside the client area: only their access keys reach them.
    QPushButton* cmdNeu = nullptr;
    QFrame* shpNeu = nullptr;
    QPushButton* cmdEnde = nullptr;

    QMenu* mnuMenue1 = nullptr;
    QMenu* mnuMenue2 = nullptr;
    QMenu* mnuMenue3 = nullptr;
    QMenu* mnuSound = nullptr;
    std::array<QAction*, 2> mnuSpiel{}; // 1 "B&eenden"
    std::array<QAction*, 3> mnuRadau{}; // 1 "an", 2 "aus"
    std::array<QAction*, 5> mnuInfo{};  // 1 to 4

    // The load handler; false when another instance runs and this program ends.
    bool Form_Load();
    // The first game of the start-up.
    void ErsteRunde();

    void cmdZahl_Click(int index);
    void cmdKorrektur_Click();
    void cmdGesucht_Click();
    void cmdNeu_Click();
    void cmdEnde_Click();
    void lblEnde_Click();
    void mnuSpiel_Click(int index);
    void lblHilfe_Click();
    void lblInfo_Click();
    void mnuInfo_Click(int index);

    QWidget* fenster() override { return this; }
    void ExternesEnde() override;

    const Spiel& spiel() const { return spiel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void linkeSeite();
    void eingabe();
    void tastenfeld();
    void reihen();
    void knoepfe();
    void menues();

    void zeigen();
    void nachBefehl(const Ergebnis& e);
    bool melden(const Ergebnis& e);
    void tastenZeigen();
    void infoZeigen();
    void Form_Unload();

    shell::Umgebung& u_;
    Spiel spiel_;
};

} // namespace tippfuchs
