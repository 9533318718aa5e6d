#pragma once

#include "cards/core/CardPictures.h"
#include "cards/testing/FesterStapel.h"
#include "cards/ui/CardPictureStore.h"
#include "shell/Profil.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace cards::testing {

// A patience started on temporary folders with a fixed deck and scripted dialogs: its
// start class, its profile and the name of its statistics file. The main window has
// lblNeu (the new-game button) and imgDiggi (the counters' digit places); the rules
// answer Ziehung() with their card draw.
template <class Start> class PatienceFenster : public shell::ShellFixture {
protected:
    PatienceFenster(shell::Profil profil, std::string dateiName)
        : profil_(std::move(profil)), dateiName_(std::move(dateiName))
    {
    }

    void SetUp() override
    {
        neu(profil_);
        soundDateien();
    }

    // The start procedure; the dialogs it shows must be queued before.
    void starten()
    {
        ini = std::make_unique<Start>(*u, stapel);
        stapel.setZiehung(f().spiel().Ziehung());
        ini->Main();
    }

    auto& f() { return ini->hauptfenster(); }

    // Deals these cards, in order, by a click on the new-game picture button.
    void geben(const std::vector<int>& karten)
    {
        stapel.legen(karten);
        klick(f().lblNeu);
    }

    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    static std::optional<PictureId> bildVon(const QLabel* label)
    {
        return pictureIdOf(label->pixmap());
    }

    // What a two-place counter shows, tens first; blanks as ' '.
    std::string zaehler(std::size_t einer)
    {
        return shell::anzeigeVon(std::span<QLabel* const>(f().imgDiggi).subspan(einer, 2));
    }

    std::string datei() const { return datenOrdner() + "/" + dateiName_; }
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
    std::unique_ptr<Start> ini;

private:
    shell::Profil profil_;
    std::string dateiName_;
};

} // namespace cards::testing
