#pragma once

#include "cards/ui/StatistikDatei.h"
#include "cards/ui/frmKartenWahl.h"
#include "gevierttanz/rules/Spiel.h"
#include "shell/Hauptfenster.h"
#include "shell/ui/Bedienelemente.h"

#include <QMainWindow>

#include <array>
#include <vector>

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

namespace gevierttanz {

// The table of the foundation patience and all its commands. Every click becomes a call
// of the rules; the window then shows the rules' state, saves the statistics, plays the
// sounds, shows the message the call reports and runs the rest the call leaves due. The
// refill delay holds while any modal window is open, so no refill and no end of a game
// happen behind it.
class frmGevierttanz : public QMainWindow,
                       public shell::Hauptfenster,
                       public cards::KartenbilderZiel {
    Q_OBJECT
public:
    frmGevierttanz(shell::Umgebung& u, platform::RandomSource& random);
    ~frmGevierttanz() override;

    std::array<QLabel*, 2> Label1{}; // the title, yellow under blue
    QLabel* Label2 = nullptr;        // the card-picture note
    shell::KlickBild* lblSpielanleitung = nullptr;
    shell::KlickBild* lblNeu = nullptr;
    shell::KlickBild* lblEnde = nullptr;
    QLabel* lblStart = nullptr;
    QLabel* imgStart = nullptr;
    QWidget* Shape1 = nullptr; // red circle behind the stock
    shell::KlickBild* imgTalon = nullptr;
    shell::KlickBild* imgDazwischen = nullptr;
    std::array<QLabel*, kFundamente> imgAblage{};
    std::array<shell::KlickBild*, kPlaetze> imgKarte{};
    QLabel* Image1 = nullptr; // plate of the stock count
    QLabel* Image2 = nullptr; // of the waste count
    // Units first: 0, 1 the waste count; 2, 3 the stock count.
    std::array<QLabel*, 4> imgDiggi{};
    QPushButton* cmdStart = nullptr; // beside the visible table; its access key reaches it
    QTimer* Timer1 = nullptr;        // the refill delay
    QTimer* Timer3 = nullptr;        // the start arrow

    QMenu* mnuSound = nullptr;
    std::array<QAction*, 4> mnuSpiel{}; // 1 to 3
    std::array<QAction*, 3> mnuRadau{}; // 1 "an", 2 "aus"
    QAction* mnuAuswahl = nullptr;
    std::array<QAction*, 5> mnuInfo{}; // 1 to 4

    // Start-up steps of the table.
    void Form_Load();
    void PlaetzeAnordnen();
    void StatistikVorbereiten();
    void statistikUebernehmen(const cards::StatistikStand& stand);

    void cmdStart_Click(); // lblNeu, mnuSpiel(1)
    void lblEnde_Click();  // mnuSpiel(3)
    void imgKarte_Click(int platz);
    void imgDazwischen_Click();
    void imgTalon_Click();
    void mnuInfo_Click(int index);
    void mnuAuswahl_Click();
    void Timer1_Timer();
    void StartpfeilBlinken();
    // A confirmed reset in the statistics window; the counts are saved after it.
    void StatistikZuruecksetzen();

    QWidget* fenster() override { return this; }
    int Kartensatz() const override { return spiel_.Kartensatz(); }
    void KartenbilderSetzen(int neuerKartensatz) override;

    const Spiel& spiel() const { return spiel_; }
    // Modal windows open in front of the table: the refill delay holds meanwhile.
    bool angehalten() const { return angehalten_ > 0; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void tisch();
    void titel();
    void beschriftungen();
    void stapelUndAblage();
    void tableau();
    void anzeigen();
    void menues();

    void zeigen();
    void platzGroessen();
    void ziffernZeigen();
    void nachBefehl(const Ergebnis& e);
    void melden(const Ergebnis& e);
    void nachlegenStellen();
    void anhalten();
    void weiter();
    void modalZeigen(QWidget* fenster);
    void Form_Unload();

    shell::Umgebung& u_;
    Spiel spiel_;
    cards::StatistikDatei datei_;
    int startpfeilPhase_ = 0;
    int angehalten_ = 0;
    int gestartet_ = 0;         // the rules' delay start the timer was last set for
    bool programmEnde_ = false; // the rules ended the program
};

} // namespace gevierttanz
