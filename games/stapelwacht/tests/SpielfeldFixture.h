#pragma once

#include "cards/ui/CardPictureStore.h"
#include "platform/core/RandomSource.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"
#include "shell/ui/Twips.h"
#include "shell/ui/frmHintergrund.h"
#include "stapelwacht/ui/StapelwachtProfil.h"
#include "stapelwacht/ui/frmSpielfeld.h"
#include "stapelwacht/ui/iniSpiel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace stapelwacht::test {

// Card number of a value (2 to 14) in a farbe (0 Karo, 1 Herz, 2 Pik, 3 Kreuz).
inline int karte(int wert, int farbe)
{
    return 13 * farbe + wert - 1;
}

// The program started on temporary folders with a scripted deck and scripted dialogs.
class SpielfeldFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        neu(stapelwachtProfil({4, 0, 1}));
        soundDateien();
    }

    // The start procedure; the dialogs it shows must be queued before.
    bool starten()
    {
        ini = std::make_unique<iniSpiel>(*u, zufall);
        return ini->Main();
    }

    // A second run of the program on the same folders.
    bool neuStarten()
    {
        ini.reset();
        neu(stapelwachtProfil({4, 0, 1}));
        return starten();
    }

    frmSpielfeld& f() { return ini->hauptfenster(); }

    // Queues the draws that hand out these cards in order, after those already drawn
    // in this round (none for a deal).
    void ziehe(const std::vector<int>& karten, bool neueRunde = false)
    {
        std::array<bool, 53> gezogen{};
        for (int k = 1; k <= 52 && !neueRunde; ++k) {
            gezogen[static_cast<std::size_t>(k)] = f().spiel().Karten().karte(k).Gezogen;
        }
        for (int k : karten) {
            int index = 0;
            for (int vorher = 1; vorher < k; ++vorher) {
                index += gezogen[static_cast<std::size_t>(vorher)] ? 0 : 1;
            }
            gezogen[static_cast<std::size_t>(k)] = true;
            zufall.push(index);
        }
    }

    // Deals the ten cards of the bottom row (places 18 to 27), then the open card, by a
    // click on start (the game menu's first entry when none is given).
    void geben(const std::vector<int>& karten, QWidget* start = nullptr)
    {
        ziehe(karten, true);
        if (start != nullptr) {
            klick(start);
        } else {
            f().mnuSpiel[1]->trigger();
        }
    }

    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void klickPlatz(int i) { klick(f().imgKarte[static_cast<std::size_t>(i)]); }

    static std::optional<cards::PictureId> bildVon(const QLabel* label)
    {
        return cards::pictureIdOf(label->pixmap());
    }
    std::optional<cards::PictureId> platzBild(int i)
    {
        return bildVon(f().imgKarte[static_cast<std::size_t>(i)]);
    }

    // The digit a place shows, 10 for the blank.
    static int ziffer(const QLabel* stelle) { return shell::zifferVon(stelle); }

    // What the six score places show, leftmost first; blanks as ' '.
    std::string punkte() { return shell::anzeigeVon(f().imgPunkte); }

    std::string datei(const std::string& name) const { return datenOrdner() + "/" + name; }
    void schreibe(const std::string& name, const std::string& inhalt)
    {
        std::filesystem::create_directories(datenOrdner());
        std::ofstream(datei(name), std::ios::binary) << inhalt;
    }
    std::string lies(const std::string& name) const
    {
        std::ifstream in(datei(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    platform::ScriptedRandomSource zufall;
    std::unique_ptr<iniSpiel> ini;
};

} // namespace stapelwacht::test
