#pragma once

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

namespace augenspitz::testing_support {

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
class SpielfeldTest : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        neu(augenspitzProfil({3, 1, 0}));
        u = std::make_unique<shell::Umgebung>(*plattform, augenspitzProfil({3, 1, 0}), beobachtet);
        soundDateien();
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

} // namespace augenspitz::testing_support
