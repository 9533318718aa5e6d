#pragma once

#include "SpielFixture.h"

#include "cards/ui/CardPictureStore.h"
#include "kartenberg/ui/KartenbergProfil.h"
#include "kartenberg/ui/frmSpiel.h"
#include "kartenberg/ui/iniKartenberg.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"
#include "shell/ui/Twips.h"

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace kartenberg::test {

// The program started on temporary folders with a fixed deck and scripted dialogs.
class FensterFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        neu(kartenbergProfil({3, 1, 1}));
        soundDateien();
    }

    // The start procedure; the dialogs it shows must be queued before.
    void starten()
    {
        ini = std::make_unique<iniKartenberg>(*u, stapel);
        stapel.setZiehung(f().spiel().Karten().ziehung());
        ini->Main();
    }

    frmSpiel& f() { return ini->hauptfenster(); }

    // Deals these cards to places 1 to 28 (then the talon turns them in order) by a
    // click on the new-game picture button.
    void geben(const std::vector<int>& karten)
    {
        stapel.legen(karten);
        klick(f().lblNeu);
    }

    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void klickPlatz(int i) { klick(f().imgSpiel[static_cast<std::size_t>(i)]); }
    void raeumen()
    {
        for (int platz : {22, 23, 24, 25, 26, 27, 28, 16, 17, 18, 19, 20, 21, 11,
                          12, 13, 14, 15, 7,  8,  9,  10, 4,  5,  6,  2,  3}) {
            klickPlatz(platz);
        }
    }

    static std::optional<cards::PictureId> bildVon(const QLabel* label)
    {
        return cards::pictureIdOf(label->pixmap());
    }

    // What a two-place counter shows, tens first; blanks as ' '.
    std::string zaehler(std::size_t einer)
    {
        return shell::anzeigeVon(std::span<QLabel* const>(f().imgDiggi).subspan(einer, 2));
    }

    std::string datei() const { return datenOrdner() + "/kartenberg.txt"; }
    void schreibe(const std::string& inhalt)
    {
        std::filesystem::create_directories(datenOrdner());
        std::ofstream(datei(), std::ios::binary) << inhalt;
    }
    std::string lies() const
    {
        std::ifstream in(datei(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    FesterStapel stapel;
    std::unique_ptr<iniKartenberg> ini;
};

} // namespace kartenberg::test
