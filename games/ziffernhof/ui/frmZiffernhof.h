#pragma once

#include "shell/Hauptfenster.h"
#include "ziffernhof/rules/Spiel.h"

#include <QMainWindow>

#include <array>

class QFrame;
class QLabel;
class QMenu;
class QTimer;

namespace platform {
class Clock;
class RandomSource;
} // namespace platform

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace ziffernhof {

// The window of the 4x4 number puzzle: the board, the painted buttons, the count
// choice and the start arrow. Every click or key becomes a call of the rules; the
// window then shows the rules' state and plays and asks what the call reports.
class frmZiffernhof : public QMainWindow, public shell::Hauptfenster {
    Q_OBJECT
public:
    frmZiffernhof(shell::Umgebung& u, platform::RandomSource& zufall, const platform::Clock& uhr);
    ~frmZiffernhof() override;

    QLabel* picZahlen = nullptr;
    std::array<QFrame*, FeldAnzahl> shpZahl{};
    std::array<shell::KlickBild*, FeldAnzahl> lblZahl{};
    std::array<QLabel*, 2> Label3{}; // the title and its shadow
    std::array<shell::KlickBild*, 5> imgZahl{};
    std::array<QLabel*, 5> imgZahlWahl{};
    shell::KlickBild* lblProbe = nullptr;
    shell::KlickBild* lblErgibt = nullptr;
    shell::KlickBild* lblNeu = nullptr;
    shell::KlickBild* lblEnde = nullptr;
    QLabel* imgBeginnen = nullptr;
    QLabel* lblMeldungen = nullptr;
    QTimer* Timer1 = nullptr;
    static constexpr int StartpfeilTakt = 400; // ms, Timer1

    QMenu* mnuMenue1 = nullptr;
    QMenu* mnuMenue2 = nullptr;
    QMenu* mnuMenue3 = nullptr;
    QMenu* mnuSound = nullptr;
    std::array<QAction*, 6> mnuSpiel{};   // 1 to 5
    std::array<QAction*, 3> mnuSoundan{}; // 1 "an", 2 "aus"
    std::array<QAction*, 5> mnuOption{};  // 0 to 4
    std::array<QAction*, 5> mnuInfo{};    // 1 to 4

    void Form_Load();
    void Form_Activate();
    // Empties the board, as the start-up does before the window is shown.
    void SpielfeldLeeren();

    void lblZahl_Click(int index);
    void lblProbe_Click();
    void lblErgibt_Click();
    void lblNeu_Click();
    void lblEnde_Click() { close(); }
    void imgZahl_Click(int index);
    void mnuSpiel_Click(int index);
    void mnuInfo_Click(int index);
    void Timer1_Timer() { StartBlinkt(); }
    void StartBlinkt();

    QWidget* fenster() override { return this; }
    const Spiel& spiel() const { return spiel_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void brett();
    void knoepfe();
    void anzahlen();
    void menues();

    void zeigen();
    void felderZeigen();
    void startpfeilZeigen();
    void nachBefehl(const Ergebnis& e);
    bool melden(const Ergebnis& e);
    void antworten(Meldung frage); // the question was answered Ja
    void Form_Unload();

    shell::Umgebung& u_;
    Spiel spiel_;
    int blinkSchritt_ = 0;
    bool programmEnde_ = false; // the program may end
};

} // namespace ziffernhof
