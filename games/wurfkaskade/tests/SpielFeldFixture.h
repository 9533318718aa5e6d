#pragma once

#include "platform/core/RandomSource.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"
#include "shell/ui/Bedienelemente.h"
#include "wurfkaskade/ui/WurfkaskadeProfil.h"
#include "wurfkaskade/ui/frmBilder.h"
#include "wurfkaskade/ui/frmSpielFeld.h"
#include "wurfkaskade/ui/iniSpiel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace wurfkaskade::test {

// The program started on a fake platform in temporary folders, with dice that land
// where the test says.
class SpielFeldFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        neu(wurfkaskade::wurfkaskadeProfil({3, 1, 0}));
        soundDateien();
        ini = std::make_unique<wurfkaskade::iniSpiel>(*u, zufall);
    }

    wurfkaskade::frmSpielFeld& starte()
    {
        EXPECT_TRUE(ini->Main());
        return ini->hauptfenster();
    }

    static void klick(QWidget* widget, QPoint wo = {})
    {
        ASSERT_TRUE(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, {}, wo);
    }

    // cmdNeu lies mostly beyond the window's right edge; its visible strip is clicked.
    static constexpr QPoint cmdNeuStreifen{5, 30};

    // One throw by clicks: the free dice spin a few frames, then land on `werte`.
    void wirf(const std::vector<int>& werte)
    {
        wurfkaskade::frmSpielFeld& f = ini->hauptfenster();
        klick(f.cmdWurf);
        ASSERT_TRUE(f.timStopp->isActive());
        f.timDrehen_Timer();
        f.timDrehen_Timer();
        zufall.push(werte);
        f.timStopp_Timer();
        EXPECT_EQ(zufall.remaining(), 0u);
    }

    static std::string text(const QLabel* label) { return label->text().toStdString(); }

    static bool zeigt(const QLabel* label, const QPixmap& bild)
    {
        return !bild.isNull() && label->pixmap().cacheKey() == bild.cacheKey();
    }

    // A digit display as text, highest place first; a blank place is a blank.
    template <std::size_t N> static std::string anzeige(const std::array<QLabel*, N>& places)
    {
        return shell::anzeigeVon(places);
    }

    // The faces shown by the dice, free or held: 0 the blank die, -1 hidden or another picture.
    std::vector<int> augen() const
    {
        const auto& bilder = wurfkaskade::frmBilder::instance().imgWurf;
        const wurfkaskade::frmSpielFeld& f = ini->hauptfenster();
        std::vector<int> ergebnis;
        for (std::size_t i = 0; i < wurfkaskade::WuerfelAnzahl; ++i) {
            const QLabel* wuerfel = f.imgWurf[i]->isVisible() ? f.imgWurf[i] : f.imgHalten[i];
            int auge = -1;
            for (std::size_t v = 0; v < bilder.size(); ++v) {
                if (wuerfel->isVisible() && zeigt(wuerfel, bilder[v])) {
                    auge = static_cast<int>(v);
                }
            }
            ergebnis.push_back(auge);
        }
        return ergebnis;
    }

    std::string bestePfad() const { return datenOrdner() + "/kaskade.txt"; }

    platform::ScriptedRandomSource zufall;
    std::unique_ptr<wurfkaskade::iniSpiel> ini;
};

} // namespace wurfkaskade::test
