#pragma once

#include "cards/ui/StatistikDatei.h"
#include "cards/ui/frmKartenWahl.h"
#include "kartenberg/rules/Spiel.h"
#include "shell/Hauptfenster.h"
#include "shell/ui/Bedienelemente.h"

#include <QMainWindow>

#include <array>
#include <vector>

class QFrame;
class QGroupBox;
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

namespace kartenberg {

// The table of the pairs-to-thirteen patience and all its commands. Every click becomes
// a call of the rules; the window then shows the rules' state, saves the statistics,
// plays the sounds and asks the question the call reports, whose answer is the next call.
class frmSpiel : public QMainWindow, public shell::Hauptfenster, public cards::KartenbilderZiel {
    Q_OBJECT
public:
    frmSpiel(shell::Umgebung& u, platform::RandomSource& random);
    ~frmSpiel() override;

    std::array<QLabel*, 2> Label1{}; // the title, light yellow under blue
    shell::KlickBild* lblSpielanleitung = nullptr;
    shell::KlickBild* lblNeu = nullptr;
    shell::KlickBild* lblEnde = nullptr;
    QLabel* imgStart = nullptr;
    QLabel* lblStart = nullptr;
    QLabel* lblMelde = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* imgAblage = nullptr;
    std::array<QWidget*, 2> Shape1{}; // green and red circle on the talon place
    shell::KlickBild* imgStapel = nullptr;
    shell::KlickBild* imgOffen1 = nullptr;
    shell::KlickBild* imgOffen2 = nullptr;
    shell::KlickBild* markoffen1 = nullptr;
    shell::KlickBild* markoffen2 = nullptr;
    std::array<shell::KlickBild*, kDreieckPlaetze + 1> imgSpiel{};    // 0 off the table
    std::array<shell::KlickBild*, kDreieckPlaetze + 1> imgMarkiert{}; // 0 hidden
    // Units first: 0, 1 the selected card's value; 2, 3 the talon; 4, 5 the discard pile.
    std::array<QLabel*, 6> imgDiggi{};
    QLabel* Image4 = nullptr; // plate of the discard count
    QLabel* Image1 = nullptr; // of the talon count
    QLabel* Image5 = nullptr; // of the value
    // Beside the visible table; their access keys still reach them.
    QPushButton* cmdNeu = nullptr;
    QFrame* shpNeu = nullptr;
    QPushButton* cmdEnde = nullptr;
    QFrame* shpEnde = nullptr;
    QTimer* Timer1 = nullptr;

    QMenu* mnuSound = nullptr;
    std::array<QAction*, 4> mnuSpiel{}; // 1 to 3
    std::array<QAction*, 3> mnuPlay{};  // 1 "an", 2 "aus"
    QAction* mnuBilderwahl = nullptr;
    std::array<QAction*, 5> mnuInfo{}; // 1 to 4

    // Start-up steps of the table.
    void Form_Load();
    void PlaetzeAnordnen();
    void SpielfeldLeeren();
    void StatistikVorbereiten();
    void statistikUebernehmen(const cards::StatistikZaehler& zaehler);

    void NeuesSpiel(); // mnuSpiel(1), lblNeu, cmdNeu
    void cmdEnde_Click();
    void imgSpiel_Click(int platz);
    void imgOffen_Click(int platz);
    void imgMarkiert_Click(int platz);
    void imgStapel_Click();
    void mnuInfo_Click(int index);
    void mnuBilderwahl_Click();
    void Timer1_Timer();
    void StartpfeilBlinken();
    // A confirmed reset in the statistics window; the counts are saved after it.
    void StatistikZuruecksetzen();

    QWidget* fenster() override { return this; }
    int Kartensatz() const override { return spiel_.Kartensatz(); }
    void KartenbilderSetzen(int neuerKartensatz) override;

    const Spiel& spiel() const { return spiel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tisch();
    void stapelUndAblage();
    void dreieck();
    void anzeigen();
    void beschriftungen();
    void knoepfe();
    void menues();

    void zeigen();
    void platzGroessen();
    void kartenZeigen();
    void markerZeigen();
    void ziffernZeigen();
    void meldungZeigen();
    void nachBefehl(const Ergebnis& e);
    void melden(const Ergebnis& e);
    void Form_Unload();

    shell::Umgebung& u_;
    Spiel spiel_;
    int startpfeilPhase_ = 0;
    cards::StatistikDatei datei_;
    bool ohneFrage_ = false; // the rules ended the program: close without a question
};

} // namespace kartenberg
