#pragma once

#include "augenspitz/rules/Spiel.h"
#include "shell/Hauptfenster.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QTimer;

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace augenspitz {

// The main window: the user's die and number on the left, the three computer players
// on the right. Clicks and ticks go to the rules; the window shows their state, plays
// what they report and runs the animations and the end of a game.
class frmSpielfeld : public QMainWindow, public shell::Hauptfenster {
    Q_OBJECT
public:
    frmSpielfeld(shell::Umgebung& u, platform::RandomSource& zufall);
    ~frmSpielfeld() override;

    QWidget* fenster() override { return this; }
    void ExternesEnde() override;

    const Spiel& spiel() const { return spiel_; }

    // Controls, named as the game's windows name them.
    std::array<QLabel*, 7> imgWurf{}; // 0 the user's die, 1..3 places, 4..6 spinning dice
    std::array<QLabel*, 3> imgHelga{};
    std::array<QLabel*, 3> imgKonrad{};
    std::array<QLabel*, 3> imgMarlene{};
    std::array<shell::KlickBild*, 4> imgAuswahl{}; // 1..3
    QLabel* imgAuswahlTreffen = nullptr;
    shell::KlickBild* imgWuerfeln = nullptr;
    shell::KlickBild* imgNaechsterLevel = nullptr;
    QLabel* imgNeuerWurf = nullptr;
    shell::KlickBild* imgNeu = nullptr;
    QLabel* imgStart = nullptr;
    shell::KlickBild* imgEnde = nullptr;
    shell::KlickBild* imgBeste = nullptr;
    shell::KlickBild* lblHilfe = nullptr;
    shell::KlickBild* lblAllgemein = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblGewonnen = nullptr;
    QLabel* lblHelga = nullptr;
    QLabel* lblKonrad = nullptr;
    QLabel* lblMarlene = nullptr;
    std::array<QLabel*, 8> imgDiggi{}; // units, tens of players 0..3
    std::array<QLabel*, 2> Label1{};
    std::array<QLabel*, 3> Label2{};
    std::array<QFrame*, 3> Shape1{};
    QFrame* Line1 = nullptr;
    QWidget* Picture1 = nullptr;
    QTimer* timDrehen = nullptr;
    QTimer* timZeit = nullptr;
    QTimer* timComputerDrehe = nullptr;
    QTimer* timComputerStopp = nullptr;
    QTimer* timStart = nullptr;
    std::array<QAction*, 4> mnuSpiel{};   // 1 "&Neues Spiel", 2 separator, 3 "b&eenden"
    std::array<QAction*, 3> mnuSoundan{}; // 1 "an", 2 "aus"
    std::array<QAction*, 5> mnuInfo{};    // 1, 2, 4; 3 separator

    // The places of computer player c (1..3), units first.
    const std::array<QLabel*, 3>& computerPlaetze(int c) const;

    void Form_Load();
    // The window is shown or a modal window it opened has closed: the credits go blank.
    void Form_Activate();
    void Form_Unload();
    // The start procedure's step: the first game is prepared with the best list's fifth
    // score, the computer players' dice are laid out and the window shows the game.
    void Vorbereiten(std::int32_t fuenfterBester);

    void imgNeu_Click();
    void imgNaechsterLevel_Click();
    void imgBeste_Click();
    void imgEnde_Click();
    void imgWuerfeln_Click();
    void imgAuswahl_Click(int index);
    void lblHilfe_Click();
    void lblAllgemein_Click();
    void mnuSpiel_Click(int index);
    void mnuInfo_Click(int index);
    void timDrehen_Timer();
    void timZeit_Timer();
    void timComputerDrehe_Timer();
    void timComputerStopp_Timer();
    void StartpfeilBlinken();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The layout of the computer players' dice from their design places.
    void ComputerWuerfelAnordnen();
    void zeigen();
    void aufbauen();
    void spielerAufbauen();
    void computerAufbauen();
    void knoepfeAufbauen();
    void menuesAufbauen();
    void verbinden();

    void zeigeWuerfel();
    void zeigeGuthaben();
    void nachBefehl(const Ergebnis& e);
    void animieren(const Ergebnis& e);
    bool melden(const Ergebnis& e);
    void bestmarkePruefen(const Ergebnis& e);
    void infoZeigen();
    // Runs a modal window; the dice animations hold meanwhile, so that no throw and no
    // evaluation happens behind it. Its closing activates this window.
    void modal(const std::function<void()>& fenster);

    shell::Umgebung& u_;
    Spiel spiel_;
    int Pfeilphase = 0;
    bool entladen_ = false;
};

} // namespace augenspitz
