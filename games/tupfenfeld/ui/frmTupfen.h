#pragma once

#include "shell/Hauptfenster.h"
#include "tupfenfeld/rules/Spiel.h"

#include <QLabel>
#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class QMenu;
class QPushButton;
class QTimer;

namespace platform {
class RandomSource;
}

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace tupfenfeld {

// The dark blue of the title's shadow and the preview text, the red of a lone stone.
inline const QColor Blau{0x00, 0x00, 0xC0};
inline const QColor Rot{0xFF, 0x00, 0x00};

// A picture that reports the pointer moving over it and the mouse buttons pressed on
// it: the cells and the field's background around them.
class Zeigebild : public QLabel {
public:
    explicit Zeigebild(QWidget* parent);
    std::function<void()> bewegt;
    std::function<void(Qt::MouseButton)> gedrueckt;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The main window of the stone-group puzzle. Every click becomes a call of the rules;
// the window then shows the rules' state and plays and shows what the call reports.
class frmTupfen : public QMainWindow, public shell::Hauptfenster {
    Q_OBJECT
public:
    frmTupfen(shell::Umgebung& u, platform::RandomSource& random);
    ~frmTupfen() override;

    std::array<QLabel*, 2> Label1{};
    shell::KlickBild* lblHilfe = nullptr;
    shell::KlickBild* lblInfo = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QLabel*, PunkteStellen> imgDiggiPunkte{};
    std::array<QLabel*, LevelPunkteStellen> imgDiggiLevelPunkte{};
    std::array<QLabel*, LevelStellen> imgDiggiLevel{};
    shell::KlickBild* lblNeu = nullptr;
    shell::KlickBild* lblEnde = nullptr;
    QLabel* imgStart = nullptr;
    Zeigebild* Picture1 = nullptr;
    std::vector<Zeigebild*> imgFeld; // 0 the design cell, 1 to 140 grown at start-up
    QLabel* lblSumme = nullptr;
    QLabel* lblMeldung = nullptr;
    shell::KlickBild* imgNaechsterLevel = nullptr;
    shell::KlickBild* imgWiederholen = nullptr;
    QLabel* imgNext = nullptr;
    QLabel* imgNochEinmal = nullptr;
    std::array<QPushButton*, 4> cmdSchalt{};
    QTimer* Timer1 = nullptr;
    static constexpr int StartpfeilTakt = 300; // ms, Timer1

    QMenu* mnuTupfenMenu = nullptr;
    QMenu* mnuOptionen = nullptr;
    QMenu* mnuSound = nullptr;
    QMenu* mnuMenuInfo = nullptr;
    std::array<QAction*, 5> mnuTupfen{}; // 1 to 4
    QAction* mnuSoundan = nullptr;
    QAction* mnuSoundaus = nullptr;
    std::array<QAction*, 5> mnuInfo{}; // 1 to 4

    // Start-up steps.
    void Form_Load();
    void ZellenAnlegen(); // the 140 cells from the design cell
    void Vorbereiten(const std::string& feldDatei);

    void imgFeld_MouseMove(int k);
    void imgFeld_MouseDown(int k, Qt::MouseButton button);
    void Picture1_MouseMove();
    void imgNaechsterLevel_Click();
    void imgWiederholen_Click();
    void lblNeu_Click();
    void lblEnde_Click() { close(); }
    void lblHilfe_Click();
    void lblInfo_Click();
    void cmdSchalt_Click(int index);
    void mnuTupfen_Click(int index);
    void mnuInfo_Click(int index);
    void Timer1_Timer() { StartpfeilBlinken(); }

    QWidget* fenster() override { return this; }
    void ExternesEnde() override;

    const Spiel& spiel() const { return spiel_; }
    int Pfeilphase() const { return pfeilphase_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void aufbauen();
    void titel();
    void knoepfe();
    void anzeigen();
    void feld();
    void zeilen();
    void wahl();
    void tastenKnoepfe();
    void menues();
    void spielMenue();
    void optionenMenue();
    void infoMenue();

    void StartpfeilBlinken();
    void zeigen();
    void zellenZeigen();
    void WerteAnzeigen();
    void zeilenZeigen();
    void zustandZeigen();
    void nachBefehl(const Ergebnis& e);
    bool melden(const Ergebnis& e);
    void antworten(Meldung meldung, bool ja);
    void Form_Unload();

    shell::Umgebung& u_;
    Spiel spiel_;
    std::vector<Bild> gezeigt_; // the picture each cell shows
    int pfeilphase_ = 0;
    bool programmEnde_ = false; // the program ends without the quit question
};

} // namespace tupfenfeld
