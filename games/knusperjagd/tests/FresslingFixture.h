#pragma once

#include "knusperjagd/ui/Bildflaeche.h"
#include "knusperjagd/ui/KnusperjagdProfil.h"
#include "knusperjagd/ui/Zeichner.h"
#include "knusperjagd/ui/frmFressling.h"
#include "knusperjagd/ui/iniFressling.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace knusperjagd::test {

// The program started on temporary folders with scripted dialogs.
class FresslingFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        neu(knusperjagdProfil({1, 0, 0}));
        std::filesystem::create_directories(programm.file("Spiele"));
        std::ofstream(programm.file("Spiele/essepunkt.wav")) << "RIFF";
    }

    void starten()
    {
        zufall = std::make_unique<platform::MtRandomSource>(u->profil().zufallsKeim);
        ini = std::make_unique<iniFressling>(*u, *zufall);
        ini->Main();
    }

    frmFressling& f() { return ini->hauptfenster(); }
    const Spiel& spiel() { return f().spiel(); }

    std::string besteDatei() const { return datenOrdner() + "/fressling.txt"; }

    void taste(int key) { QTest::keyClick(&f(), static_cast<Qt::Key>(key)); }

    // Runs the ready timer until the loop timer takes over; returns its steps.
    int bereitphase()
    {
        int schritte = 0;
        while (!f().tmrKeyBoard->isActive() && schritte < 20) {
            f().tmrReady_Timer();
            ++schritte;
        }
        return schritte;
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            f().tmrKeyBoard_Timer();
        }
    }

    // Plays on without steering until the game is over; the best-list check's message
    // is closed.
    void bisSpielende()
    {
        dialoge.bestaetige();
        for (int i = 0; i < 40000 && spiel().spielAktiv(); ++i) {
            if (f().tmrReady->isActive()) {
                f().tmrReady_Timer();
            } else {
                ticks(1);
            }
        }
    }

    // The figure runs left over the dots of row 23.
    void figurDurchPunkte()
    {
        plattform->keys().press(Qt::Key_Left);
        ticks(40);
        plattform->keys().release(Qt::Key_Left);
    }

    QRgb feld(int x, int y) { return f().pctScreen->bild().pixel(x, y); }
    QRgb sauber(int x, int y) { return f().zeichner().pctpicture().pixel(x, y); }

    std::unique_ptr<platform::MtRandomSource> zufall;
    std::unique_ptr<iniFressling> ini;
};

} // namespace knusperjagd::test
