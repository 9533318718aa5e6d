#pragma once

#include "knusperjagd/rules/Spiel.h"
#include "shell/Hauptfenster.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace knusperjagd {

class Bildflaeche;
class Zeichner;

inline constexpr int kSchleifenTakt = 10; // ms of a step of the game loop
inline constexpr int kBereitTakt = 500;   // ms of a ready step

// The maze game's main window: the playing field and status bar, the score plates,
// the player-mode pictures, the buttons, menus and the two timers. The game loop
// polls the keys held; every tick, key and click goes to the rules, and the window
// draws, plays and shows what they return and runs the timer they say runs.

class frmFressling : public QMainWindow, public shell::Hauptfenster {
    Q_OBJECT
public:
    frmFressling(shell::Umgebung& u, platform::RandomSource& zufall);
    ~frmFressling() override;

    Bildflaeche* pctScreen = nullptr;
    Bildflaeche* pctStats = nullptr;
    QLabel* lblReady = nullptr;
    QLabel* lblPlayer = nullptr;
    QLabel* lblZeigeInfo = nullptr;
    QLabel* Image1 = nullptr; // plate of the high score
    QLabel* Image5 = nullptr; // plate of the score
    QLabel* lblHiscore = nullptr;
    QLabel* lblScore = nullptr;
    std::array<shell::KlickBild*, 2> imgSpielerAuswahl{};
    std::array<QLabel*, 2> imgSpielerAktiv{};
    shell::KlickBild* cmdNeuesSpiel = nullptr;
    shell::KlickBild* cmdEnde = nullptr;
    shell::KlickBild* cmdHilfe = nullptr;
    shell::KlickBild* cmdInfo = nullptr;
    QTimer* tmrKeyBoard = nullptr;
    QTimer* tmrReady = nullptr;
    std::array<QAction*, 4> mnuSpiel{}; // 1 new game, 3 quit
    QMenu* mnuSound = nullptr;
    QAction* mnuSoundAn = nullptr;
    QAction* mnuSoundAus = nullptr;
    std::array<QAction*, 2> mnuOptionen{}; // 1 the separator before the player mode
    QMenu* mnuSpielmodus = nullptr;
    std::array<QAction*, 2> mnuSpieler{};
    std::array<QAction*, 6> mnuInfo{}; // 1, 2, 4, 5

    void Form_Load();
    void cmdNeuesSpiel_Click();
    void cmdEnde_Click();
    void cmdHilfe_Click();
    void cmdInfo_Click();
    void imgSpielerAuswahl_Click(int i);
    void mnuSpiel_Click(int index);
    void mnuInfo_Click(int index);
    void tmrKeyBoard_Timer();
    void tmrReady_Timer();
    void ExternesEnde() override;
    QWidget* fenster() override { return this; }

    // The manuals' folder, with a trailing separator.
    std::string SpieleOrdner() const;
    bool zweiSpieler() const;
    const Spiel& spiel() const { return spiel_; }
    const Zeichner& zeichner() const { return *zeichner_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void aufbauen();
    void anzeigen();
    void knoepfe();
    void menues();
    void spielMenue();
    void optionenMenue();
    void infoMenue();
    Tasten tastenLesen();
    static int pfeilIndex(int key);
    std::int32_t fuenfterBester();
    void nachBefehl(const Ergebnis& e);
    void takteSchalten(const Ergebnis& e);
    void spielBeginnt();
    void punkteZeigen();
    void texteZeigen();
    void spielEnde();
    void SpielBeenden();
    void spielerModus(int i);
    void handbuch(const std::string& name);
    void modal(const std::function<void()>& fenster);

    shell::Umgebung& u_;
    Spiel spiel_;
    std::unique_ptr<Zeichner> zeichner_;
    std::array<bool, 4> gedrueckt_{}; // pressed since the last reading
    std::int32_t gezeigtPunkte_ = -1;
    std::int32_t gezeigtRekord_ = -1;
    std::string gezeigtInfo_; // the labels' texts as last shown
    std::string gezeigtBereit_;
    std::string gezeigtSpieler_;
    bool beendet_ = false;
    int modalOffen_ = 0;
    int bereitRest_ = kBereitTakt; // ms left of the ready step a modal window held
};

} // namespace knusperjagd
