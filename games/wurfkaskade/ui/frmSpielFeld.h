#pragma once

#include "shell/Hauptfenster.h"
#include "wurfkaskade/rules/Spiel.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace wurfkaskade {

// The main window: five dice in the columns "Frei" and "Halten", the buttons and
// displays under them. Clicks go to the rules; the window shows their state.
class frmSpielFeld : public QMainWindow, public shell::Hauptfenster {
    Q_OBJECT
public:
    frmSpielFeld(shell::Umgebung& u, platform::RandomSource& zufall);
    ~frmSpielFeld() override;

    static constexpr int StartpfeilTakt = 300; // ms, timStarten

    QWidget* fenster() override { return this; }
    void ExternesEnde() override;

    const Spiel& spiel() const { return spiel_; }

    // Controls, named as the game's windows name them.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<shell::KlickBild*, WuerfelAnzahl> imgWurf{};
    std::array<shell::KlickBild*, WuerfelAnzahl> imgHalten{};
    QLabel* Picture2 = nullptr;
    QLabel* lblInfo = nullptr;
    shell::KlickBild* lblStart = nullptr;
    QLabel* imgStart = nullptr;
    QLabel* imgWurfeln = nullptr;
    shell::KlickBild* cmdWurf = nullptr;
    shell::KlickBild* lblEnde = nullptr;
    QLabel* imgUebernehmen = nullptr;
    shell::KlickBild* cmdGenug = nullptr;
    shell::KlickBild* lblHilfe = nullptr;
    shell::KlickBild* lblInfo1 = nullptr;
    QLabel* lblAuswahl = nullptr;
    QLabel* imgAuswahl = nullptr;
    QLabel* lblWurf = nullptr;
    QLabel* Image5 = nullptr;
    std::array<QLabel*, 5> imgErgibt{};
    QLabel* Image6 = nullptr;
    std::array<QLabel*, 4> imgDiggi{};
    QLabel* Image4 = nullptr;
    std::array<QLabel*, 2> imgVersuche{};
    QPushButton* cmdNeu = nullptr;
    QTimer* timDrehen = nullptr;
    QTimer* timStopp = nullptr;
    QTimer* timStarten = nullptr;
    // Menu entries by their index; index 0 stays empty.
    std::array<QAction*, 4> mnuSpiel{};
    QMenu* mnuSoundMenue = nullptr; // the submenu "Sound"
    std::array<QAction*, 3> mnuSound{};
    std::array<QAction*, 5> mnuInfo{};

    // Load: false when another instance runs and the window has unloaded.
    bool Form_Load();
    void Form_Unload();

    void lblStart_Click();
    void cmdNeu_Click();
    void lblEnde_Click();
    void lblHilfe_Click();
    void lblInfo1_Click();
    void cmdWurf_Click();
    void cmdGenug_Click();
    void imgWurf_Click(int index);
    void imgHalten_Click(int index);
    void timDrehen_Timer();
    void timStopp_Timer();
    void timStarten_Timer();
    void mnuSpiel_Click(int index);
    void mnuInfo_Click(int index);

    void BlinkenderStart();
    void ZeigeZwischenstand();
    void ErgibtDigitalAnzeigen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void aufbauen();
    void wuerfelAufbauen();
    void leisteAufbauen();
    void anzeigenAufbauen();
    void menuesAufbauen();
    void verbinden();

    void zeigeSpiel();
    void zeigeWuerfel();
    void zeigePfeile();
    void zeigeStartpfeil();
    void nachBefehl(const Ergebnis& ergebnis);
    bool melden(const Ergebnis& ergebnis);
    void handbuchOeffnen();
    void infoZeigen();
    // Runs a modal window; a spin waits meanwhile, so no throw lands behind it.
    void modal(const std::function<void()>& fenster);

    shell::Umgebung& u_;
    Spiel spiel_;
    bool entladen_ = false;
};

} // namespace wurfkaskade
