#pragma once

#include "platform/core/Files.h"
#include "platform/core/RandomSource.h"
#include "shell/Bestenliste.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"
#include "shell/ui/Bedienelemente.h"
#include "tippfuchs/ui/TippfuchsProfil.h"
#include "tippfuchs/ui/frmSpielfeld.h"
#include "tippfuchs/ui/iniSpiel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace tippfuchs::test {

// The program started on temporary folders with a scripted secret number and scripted
// dialogs.
class SpielfeldFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        neu(tippfuchsProfil({3, 1, 0}));
        soundDateien();
    }

    // The start procedure with the first secret number; the dialogs it shows must be
    // queued before.
    bool starten(int geheim = 500)
    {
        zufall.push(geheim);
        ini = std::make_unique<iniSpiel>(*u, zufall);
        return ini->Main();
    }

    frmSpielfeld& f() { return ini->hauptfenster(); }

    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Types the digits on the keypad and submits them.
    void rate(const std::string& ziffern)
    {
        for (char c : ziffern) {
            klick(f().cmdZahl[static_cast<std::size_t>(c - '0')]);
        }
        klick(f().cmdGesucht);
    }

    // Misses the secret number (which must not be 1) that many times.
    void verfehle(int mal)
    {
        for (int i = 0; i < mal; ++i) {
            rate("1");
        }
    }

    // What the digit places show, leftmost first: digits, blanks as ' '.
    template <std::size_t N>
    static std::string zeigt(const std::array<QLabel*, N>& stellen, bool rot = false)
    {
        return shell::anzeigeVon(stellen,
                                 rot ? shell::Ziffernfarbe::Rot : shell::Ziffernfarbe::Schwarz);
    }

    std::vector<std::string> liste() const
    {
        return platform::readTextFile(datenOrdner() + "/tippfuchs.txt").lines;
    }

    static std::vector<std::string> standardListe()
    {
        return {"Niemand", "Niemand", "Niemand", "Niemand", "Niemand",
                "15",      "15",      "15",      "15",      "15"};
    }

    platform::ScriptedRandomSource zufall;
    std::unique_ptr<iniSpiel> ini;
};

} // namespace tippfuchs::test
