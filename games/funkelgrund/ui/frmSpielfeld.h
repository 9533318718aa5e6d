#pragma once

#include "funkelgrund/rules/Spiel.h"
#include "shell/Hauptfenster.h"

#include <QLabel>
#include <QMainWindow>

#include <array>

class QTimer;

namespace platform {
class RandomSource;
}

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace funkelgrund {

// A cell of the board: reports the mouse button pressed on it.
class FeldBild : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void gedrueckt(bool links);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The main window of the run-hint puzzle: the board with its hints, the counters, the
// buttons of the level cycle and the menus. Every click becomes a call of the rules;
// the window then shows the rules' state and plays what the call reports.
class frmSpielfeld : public QMainWindow, public shell::Hauptfenster {
    Q_OBJECT
public:
    frmSpielfeld(shell::Umgebung& u, platform::RandomSource& zufall);
    ~frmSpielfeld() override;

    QWidget* Picture1 = nullptr;
    std::array<FeldBild*, kZellen + 1> imgDia{}; // 1..100
    std::array<QLabel*, kZellen + 1> imgDiggi{}; // 1..100
    std::array<QLabel*, 5> imgPunkte{};
    std::array<QLabel*, 3> imglevel{};
    std::array<QLabel*, 6> imgAuswertung{};
    std::array<shell::KlickBild*, 4> imgModus{};
    std::array<QLabel*, 4> imgModusWahl{};
    shell::KlickBild* imgEinstellungen = nullptr;
    shell::KlickBild* imgEnde = nullptr;
    shell::KlickBild* imgBester = nullptr;
    shell::KlickBild* lblAnleitung = nullptr;
    shell::KlickBild* lblInfo = nullptr;
    shell::KlickBild* imgOeffnen = nullptr;
    shell::KlickBild* imgSpeichern = nullptr;
    shell::KlickBild* imgNeuesSpiel = nullptr;
    shell::KlickBild* imgNextLevel = nullptr;
    shell::KlickBild* cmdWiederholen = nullptr;
    QLabel* imgWeiter = nullptr;
    QLabel* imgZeigeStart = nullptr;
    QLabel* lblModus = nullptr;
    QTimer* timNaechsterLevel = nullptr;
    QTimer* timStart = nullptr;

    QMenu* mnuSound = nullptr;
    std::array<QAction*, 6> mnuSpiel{};   // 1..5
    std::array<QAction*, 3> mnusoundan{}; // 1 "an", 2 "aus"
    QAction* mnuEinstellungen = nullptr;
    std::array<QAction*, 5> mnuInfo{}; // 1..4

    // Start-up: the mode of the file, the load offer and the counters.
    void Vorbereiten(int modus, bool spieldatei);

    void imgDia_MouseDown(int index, bool links);
    void imgNeuesSpiel_Click();
    void cmdWiederholen_Click();
    void imgNextLevel_Click();
    void imgModus_Click(int index);
    void imgEinstellungen_Click();
    void imgEnde_Click();
    void imgBester_Click();
    void lblAnleitung_Click();
    void lblInfo_Click();
    void SpielstandLadenKlick();
    void SpielstandSpeichernKlick();
    void mnuSpiel_Click(int index);
    void mnuInfo_Click(int index);

    QWidget* fenster() override { return this; }
    void ExternesEnde() override {}

    const Spiel& spiel() const { return spiel_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void brett();
    void linkeSeite();
    void untenLeiste();
    void menues();
    void zeigen();
    void zaehlerZeigen();
    void timerFolgen(QTimer* timer, int interval);
    void nachBefehl(const Ergebnis& e);
    void melden(const Ergebnis& e);
    void jaAntworten(Meldung frage);
    void EinstellungenZeigen();
    void Form_Unload();

    shell::Umgebung& u_;
    Spiel spiel_;
};

} // namespace funkelgrund
