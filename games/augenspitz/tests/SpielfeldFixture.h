#pragma once

#include "Rundenplan.h"
#include "augenspitz/ui/AugenspitzProfil.h"
#include "augenspitz/ui/frmSpielfeld.h"
#include "augenspitz/ui/iniSpitz.h"
#include "platform/core/Files.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"
#include "shell/ui/Bedienelemente.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace augenspitz::test {

// The scripted seam, with a look at the game whenever a window opens.
class BeobachteteDialoge : public shell::ScriptedDialoge {
public:
    void meldung(shell::Umgebung& u, const shell::Meldung& m) override
    {
        schauen();
        ScriptedDialoge::meldung(u, m);
    }
    int frage(shell::Umgebung& u, const shell::Meldung& m) override
    {
        schauen();
        return ScriptedDialoge::frage(u, m);
    }
    void beste(shell::Umgebung& u, const shell::Platzierung& platz) override
    {
        schauen();
        ScriptedDialoge::beste(u, platz);
    }

    std::function<void()> beimOeffnen;

private:
    void schauen()
    {
        if (beimOeffnen) {
            beimOeffnen();
        }
    }
};

// The program started on temporary folders, with dice that land where the test says
// and every animation driven by its timer's tick.
class SpielfeldFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        neu(augenspitzProfil({3, 1, 0}));
        neueUmgebung();
        soundDateien();
    }

    // The services on the observed dialogs, fresh for another run of the program.
    void neueUmgebung()
    {
        u = std::make_unique<shell::Umgebung>(*plattform, augenspitzProfil({3, 1, 0}), beobachtet);
    }

    void starten()
    {
        ini = std::make_unique<iniSpitz>(*u, zufall);
        ini->Main();
    }

    frmSpielfeld& f() { return ini->hauptfenster(); }

    static void klick(QWidget* w)
    {
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // The user's throw by a click; the die spins a frame and lands on `wert`.
    void wirf(int wert)
    {
        klick(f().imgWuerfeln);
        ASSERT_TRUE(f().timZeit->isActive());
        f().timDrehen_Timer();
        zufall.push(wert);
        f().timZeit_Timer();
    }

    // The spinning computer die lands on `wert`.
    void computer(int wert)
    {
        ASSERT_TRUE(f().timComputerStopp->isActive());
        f().timComputerDrehe_Timer();
        zufall.push(wert);
        f().timComputerStopp_Timer();
    }

    // A round the user begins: the three throws with the places chosen for the first
    // two, and the computers' throws in their order of play.
    void runde(const std::array<int, 3>& wuerfe, const std::array<int, 2>& stellen,
               const std::array<int, 9>& computerWuerfe)
    {
        for (std::size_t zug = 0; zug < 3; ++zug) {
            wirf(wuerfe[zug]);
            if (zug < 2) {
                klick(f().imgAuswahl[static_cast<std::size_t>(stellen[zug])]);
            }
            for (std::size_t c = 0; c < 3; ++c) {
                computer(computerWuerfe[3 * zug + c]);
            }
        }
    }

    // Starts the next round when it is offered, then plays it by clicks and ticks with dice
    // that give the four players these numbers.
    void spieleRunde(const std::array<int, 4>& zahlen)
    {
        if (f().imgNaechsterLevel->isVisible()) {
            klick(f().imgNaechsterLevel);
        }
        const Rundenplan plan = planeRunde(zahlen, beginnerVon(f().spiel()));
        std::array<std::size_t, 4> zuege{};
        for (int zug = 0; zug < 12 && !f().imgNaechsterLevel->isVisible() && !u->beendet(); ++zug) {
            if (f().imgWuerfeln->isVisible()) {
                const std::size_t k = zuege[0]++;
                wirf(plan.spieler.at(k));
                if (k < 2) {
                    klick(f().imgAuswahl[3 - k]);
                }
            } else {
                const auto c = static_cast<std::size_t>(f().spiel().AktuellerComputer());
                computer(plan.computer.at(c).at(zuege.at(c)++));
            }
        }
        EXPECT_TRUE(u->beendet() || f().imgNaechsterLevel->isVisible());
    }

    // Rounds won by these players in turn with 666 against 111 (-1 a tie); then the next
    // round begins.
    void erspielen(const std::vector<int>& gewinner)
    {
        for (int g : gewinner) {
            spieleRunde(gewinnZahlen(g));
        }
        klick(f().imgNaechsterLevel);
    }

    // The credit a player's digits show, e.g. "12" or " 7".
    std::string guthabenAnzeige(int spieler)
    {
        const auto i = static_cast<std::size_t>(2 * spieler);
        const std::array<QLabel*, 2> stellen{f().imgDiggi[i], f().imgDiggi[i + 1]};
        return shell::anzeigeVon(stellen);
    }

    std::string bestePfad() const { return datenOrdner() + "/augenspitz.txt"; }
    void schreibeBeste(const std::string& inhalt)
    {
        std::filesystem::create_directories(datenOrdner());
        std::ofstream(bestePfad(), std::ios::binary) << inhalt;
    }

    BeobachteteDialoge beobachtet;
    platform::ScriptedRandomSource zufall;
    std::unique_ptr<iniSpitz> ini;
};

} // namespace augenspitz::test
