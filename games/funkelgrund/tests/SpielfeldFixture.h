/*
 * Starts the full program on temporary folders, with the game's profile, its sound files and a
 * generator seeded with 4711. SetUp only prepares the profile, and starten builds iniSpiel and
 * runs Main, so a test can adjust the scripted dialogs in between. Every helper then reaches the
 * board and the rules through the main window, so they need starten to have run first. Cells are
 * pressed the way the window expects, and digit counters are read back through the shell's digit
 * reader.
 */
#pragma once

#include "funkelgrund/ui/FunkelgrundProfil.h"
#include "funkelgrund/ui/frmSpielfeld.h"
#include "funkelgrund/ui/iniSpiel.h"
#include "platform/core/Files.h"
#include "platform/core/RandomSource.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"
#include "shell/ui/Bedienelemente.h"

#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace funkelgrund::test {

// The program started on temporary folders with a seeded generator and scripted dialogs.
class SpielfeldFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        // The version matches the one ShellTexteTest expects in the window titles.
        neu(funkelgrundProfil({3, 2, 0}));
        // Sound files are put in place before starten, so the program finds them when it starts.
        soundDateien();
    }

    void starten()
    {
        // The fixed seed deals the same board on every run, so cell choices made by kind are
        // repeatable.
        ini = std::make_unique<iniSpiel>(*u, zufall);
        ini->Main();
    }

    frmSpielfeld& f() { return ini->hauptfenster(); }
    // Reads the rules through the window, so it is valid only after starten.
    const Spiel& spiel() { return f().spiel(); }
    std::string datei(const std::string& name) const { return datenOrdner() + "/" + name; }

    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void zelle(int i, Qt::MouseButton knopf = Qt::LeftButton)
    {
        // Cells react in FeldBild::mousePressEvent, so a press is enough and a full click is not
        // needed; a right button reaches the rules as a non-left press.
        QTest::mousePress(f().imgDia[static_cast<std::size_t>(i)], knopf);
    }
    // A covered cell of the given kind without a free mark.
    int bedeckt(bool diamant)
    {
        // Returns the lowest-numbered cell of the wanted kind whose picture is still Bedeckt; a
        // cell marked free shows Frei and is skipped.
        for (int i = 1; i <= kZellen; ++i) {
            if (spiel().feld(i).Diamant == diamant && spiel().bild(i) == Bild::Bedeckt) {
                return i;
            }
        }
        // Records the failure but returns cell 1, so the test goes on and reports every check that
        // follows.
        ADD_FAILURE() << "no covered cell";
        return 1;
    }
    void loesen()
    {
        // Presses every diamond not yet shown; the rules are read again before each press, because
        // earlier presses change the board.
        for (int i = 1; i <= kZellen; ++i) {
            if (spiel().feld(i).Diamant && spiel().bild(i) != Bild::Diamant) {
                zelle(i);
            }
        }
    }
    template <std::size_t N> static std::string zeigt(const std::array<QLabel*, N>& stellen)
    {
        // Reads the digit labels back as a number, counting black digits only.
        return shell::anzeigeVon(stellen, shell::Ziffernfarbe::Schwarz);
    }

    platform::MtRandomSource zufall{4711};
    std::unique_ptr<iniSpiel> ini;
};

} // namespace funkelgrund::test
