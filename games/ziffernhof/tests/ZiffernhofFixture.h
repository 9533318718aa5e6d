/*
 * Starts the whole program on the shell fixture with this game's profile and sound files, then
 * drives the main window by simulated mouse clicks and key presses. The program draws its puzzles
 * from a scripted random source, so raetsel must script the open cells before a count is picked.
 * fuellung and text read back a cell's colour and digit as the window shows them.
 */
#pragma once

#include "platform/core/RandomSource.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"
#include "ziffernhof/tests/SpielFixture.h"
#include "ziffernhof/ui/ZiffernhofProfil.h"
#include "ziffernhof/ui/frmZiffernhof.h"
#include "ziffernhof/ui/iniSpiel.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <memory>
#include <vector>

namespace ziffernhof::test {

// The program started on temporary folders, with scripted puzzles and dialogs.
class ZiffernhofFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        // The profile must be set and the sound files laid out before starten builds the program.
        neu(ziffernhofProfil({2, 2, 0}));
        soundDateien();
        starten();
    }

    void starten()
    {
        // The program gets the fixture's scripted source and the platform's clock, so the puzzles
        // scripted through raetsel are the ones it draws.
        ini = std::make_unique<iniSpiel>(*u, zufall, plattform->clock());
        ini->Main();
    }

    frmZiffernhof& f() { return ini->hauptfenster(); }
    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    void raetsel(const std::vector<int>& offen) { raetselZiehen(zufall, offen); }
    void tippe(int feld, int ziffer)
    {
        klick(f().lblZahl[static_cast<std::size_t>(feld)]);
        // A click selects the cell, then the digit goes as a key to the main window; for example 3
        // sends Key_3.
        QTest::keyClick(&f(), static_cast<Qt::Key>(Qt::Key_0 + ziffer));
    }
    QColor fuellung(int i) const
    {
        // A cell's colour is the Window role of its frame's palette.
        return ini->hauptfenster().shpZahl[static_cast<std::size_t>(i)]->palette().color(
            QPalette::Window);
    }
    QString text(int i) const
    {
        return ini->hauptfenster().lblZahl[static_cast<std::size_t>(i)]->text();
    }

    platform::ScriptedRandomSource zufall;
    std::unique_ptr<iniSpiel> ini;
};

} // namespace ziffernhof::test
