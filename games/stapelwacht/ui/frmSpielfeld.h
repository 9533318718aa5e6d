#pragma once

#include "cards/ui/frmKartenWahl.h"
#include "shell/Hauptfenster.h"
#include "shell/ui/Bedienelemente.h"
#include "stapelwacht/rules/Spiel.h"

#include <QMainWindow>

#include <array>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace platform {
class RandomSource;
}

namespace shell {
class Umgebung;
}

namespace stapelwacht {

// The table of the three-peak patience and all its commands. Every click becomes a
// call of the rules; the window then shows the rules' state and plays what the call
// reports, and the questions and messages follow once the rules have returned.
class frmSpielfeld : public QMainWindow,
                     public shell::Hauptfenster,
                     public cards::KartenbilderZiel {
    Q_OBJECT
public:
    frmSpielfeld(shell::Umgebung& u, platform::RandomSource& random);
    ~frmSpielfeld() override;

    // Beside the visible table; their access keys still reach them.
    QPushButton* cmdNeu = nullptr;
    QFrame* shpNeu = nullptr;
    QPushButton* cmdEnde = nullptr;
    QFrame* Shape1 = nullptr;

    shell::KlickBild* lblSpielanleitung = nullptr;
    shell::KlickBild* lblNeu = nullptr;
    shell::KlickBild* lblEnde = nullptr;
    QLabel* imgStart = nullptr;
    QLabel* lblStart = nullptr;
    QLabel* Label3 = nullptr;
    shell::KlickBild* imgTalon = nullptr;
    shell::KlickBild* imgFrei = nullptr;
    std::array<shell::KlickBild*, PlatzAnzahl> imgKarte{};
    std::array<QLabel*, PlatzAnzahl + 1> lblKarte{}; // hidden card numbers; 28: the open card
    shell::KlickBild* imgNaechsterLevel = nullptr;
    QLabel* imgNextLevel = nullptr;
    QLabel* lblInfo1 = nullptr;
    QLabel* lblInfo2 = nullptr;
    QLabel* Image1 = nullptr;           // frame of the score
    QLabel* Image2 = nullptr;           // of the talon counter
    QLabel* Image3 = nullptr;           // of the current round
    QLabel* Image4 = nullptr;           // of the allowed rounds
    std::array<QLabel*, 6> imgDiggi{};  // units, tens: round 0, 1; allowed 2, 3; talon 4, 5
    std::array<QLabel*, 6> imgPunkte{}; // score, units at 0
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QTimer* Timer1 = nullptr; // start arrow
    QTimer* Timer2 = nullptr; // next-level arrow

    QMenu* mnuSound = nullptr;
    std::array<QAction*, 4> mnuSpiel{}; // 1 to 3
    std::array<QAction*, 3> mnuRadau{}; // 1 "an", 2 "aus"
    QAction* mnuStrich = nullptr;
    QAction* mnuKartenbilder = nullptr;
    std::array<QAction*, 5> mnuInfo{}; // 1 to 4

    // The load handler; false when another instance runs and this program ends.
    bool Form_Load();
    // Start-up steps of the table.
    void KartenPlaetzeAnordnen();
    void SchattenZeigen();
    void AnzeigenLoeschen();
    void KartensatzUebernehmen(int kartensatz);

    void cmdNeu_Click();
    void cmdEnde_Click();
    void lblNeu_Click();
    void lblEnde_Click() { cmdEnde_Click(); }
    void lblSpielanleitung_Click() { mnuInfo_Click(1); }
    void imgKarte_Click(int index);
    void imgTalon_Click();
    void imgFrei_Click() {}
    void imgNaechsterLevel_Click() { cmdNeu_Click(); }
    void mnuSpiel_Click(int index);
    void mnuInfo_Click(int index);
    void mnuKartenbilder_Click();
    void Timer1_Timer() { StartpfeilBlinken(); }
    void Timer2_Timer() { ZeigeNextLevel(); }
    void StartpfeilBlinken();
    void ZeigeNextLevel();

    QWidget* fenster() override { return this; }
    void ExternesEnde() override;
    int Kartensatz() const override;
    void KartenbilderSetzen(int neuerKartensatz) override;

    const Spiel& spiel() const { return spiel_; }
    bool ExternBeendet() const { return externBeendet_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tisch();
    void karten();
    void anzeigen();
    void beschriftungen();
    void naechsteRunde();
    void knoepfe();
    void menues();

    void zeigen();
    void kartenZeigen();
    void ziffernZeigen();
    void zustandZeigen();
    void nachBefehl(const Ergebnis& e);
    void melden(const Ergebnis& e);
    void Form_Unload();

    shell::Umgebung& u_;
    Spiel spiel_;
    int startpfeilPhase_ = 0;
    int levelpfeilPhase_ = 0;
    bool externBeendet_ = false; // set by ExternesEnde until the close question keeps the window
    bool programmEnde_ = false;  // the last command's programmEnde
    int platzBreiteTwips_ = PlatzBreite;
};

} // namespace stapelwacht
