#pragma once

#include "cards/core/CardPictures.h"
#include "cards/testing/FesterStapel.h"
#include "cards/ui/CardPictureStore.h"
#include "cards/ui/frmStatistik.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/Profil.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"

#include <QAction>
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
// answer Ziehung() with their card draw; menu entry mnuInfo[4] opens the statistics.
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

    // Starts on this statistics file; one that cannot be read is reported and confirmed.
    void startenMit(const std::string& inhalt, bool gelesen)
    {
        schreibe(inhalt);
        if (!gelesen) {
            dialoge.bestaetige();
        }
        starten();
    }

    // The start showed nothing when the file was read, else only the read error.
    void lesefehlerGemeldet(bool gelesen, const std::string& unten)
    {
        if (gelesen) {
            EXPECT_TRUE(dialoge.gezeigt.empty());
            return;
        }
        ASSERT_EQ(dialoge.gezeigt.size(), 1u);
        EXPECT_EQ(dialoge.gezeigt[0].oben, LeseFehler);
        EXPECT_EQ(dialoge.gezeigt[0].unten, unten);
    }

    // A click on the new-game button while a write may not grow a file past `bytes`.
    void neuOhnePlatz(rlim_t bytes)
    {
        FileSizeLimit voll(bytes);
        klick(f().lblNeu);
    }

    // Opens the statistics window from the menu; it stands 7 pixels up and left of the
    // main window. Null when none opened.
    frmStatistik* statistikOeffnen()
    {
        f().mnuInfo[4]->trigger();
        auto* fenster = f().template findChild<frmStatistik*>();
        if (fenster != nullptr) {
            EXPECT_EQ(fenster->pos(), f().frameGeometry().topLeft() - QPoint(7, 7));
        }
        return fenster;
    }

    // Confirms a reset in the statistics window while a write may not grow a file past
    // `bytes`; the failure message is confirmed.
    void zuruecksetzenOhnePlatz(rlim_t bytes)
    {
        auto* fenster = statistikOeffnen();
        ASSERT_NE(fenster, nullptr);
        dialoge.antworte(1);
        dialoge.bestaetige();
        FileSizeLimit voll(bytes);
        fenster->lblClear_Click();
    }

    static constexpr const char* LeseFehler =
        "\r\nDas Lesen der Daten für die Statistik ist fehlgeschlagen!";
    static constexpr const char* SchreibFehler =
        "\r\nDas Schreiben der Daten für die Statistik ist fehlgeschlagen!";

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
