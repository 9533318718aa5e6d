// What the field shows when it is painted anew, and the game held by modal windows.
#include "FresslingFixture.h"

#include "shell/ui/Bild.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>

namespace knusperjagd::test {
namespace {

class AnzeigeTest : public FresslingFixture {
protected:
    void SetUp() override
    {
        FresslingFixture::SetUp();
        starten();
        taste(Qt::Key_S);
    }

    // What the toolkit shows when the field is uncovered: the window's kept picture
    // after its pending repaints.
    QImage fensterFeld()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        auto* bild = dynamic_cast<QImage*>(f().backingStore()->paintDevice());
        if (bild == nullptr) {
            return {};
        }
        const QPoint ort = f().pctScreen->mapTo(&f(), QPoint(0, 0));
        return bild->copy(QRect(ort, f().pctScreen->size())).convertToFormat(QImage::Format_RGB32);
    }

    // The maze as eaten, without sprites, drawn anew from the rules' cells.
    QImage labyrinthWieGegessen()
    {
        QImage screen(kFeldBreite, kFeldHoehe, QImage::Format_RGB32);
        QImage stats(kFeldBreite, 32, QImage::Format_RGB32);
        Zeichner z(screen, stats, f().zeichner().pctpicture(),
                   shell::bildImage(QStringLiteral(":/knusperjagd/tiles.png")));
        z.ausfuehren({{Zeichenbefehl::Art::Labyrinth}}, spiel().feld());
        return screen;
    }

    // Holds one arrow key until the figure's centre satisfies da().
    template <class Bis> void steuern(Qt::Key key, Bis da)
    {
        plattform->keys().press(key);
        for (int i = 0; i < 400 && !da(); ++i) {
            ticks(1);
        }
        plattform->keys().release(key);
    }

    void imFenster(const std::function<void()>& pruefen)
    {
        QTimer::singleShot(0, &f(), [pruefen] {
            pruefen();
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                d->reject();
            }
        });
    }
};

TEST_F(AnzeigeTest, AFinishedGameShowsTheMazeAsEatenWithoutTheStartPlaces)
{
    bisSpielende(); // closing "Ein Eintrag ... nicht möglich!"
    ASSERT_FALSE(spiel().spielAktiv());
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    const QImage erwartet = labyrinthWieGegessen();
    EXPECT_EQ(f().pctScreen->bild(), erwartet);
    EXPECT_EQ(fensterFeld(), erwartet);
    EXPECT_EQ(f().pctScreen->grab().toImage().convertToFormat(QImage::Format_RGB32), erwartet);
}

TEST_F(AnzeigeTest, EatenDotsStayEatenAfterTheKeyHelpCoveredTheField)
{
    bereitphase();
    steuern(Qt::Key_Right, [this] { return spiel().spieler().X == 21 * 16 + 8; });
    steuern(Qt::Key_Up, [this] { return spiel().spieler().Y <= 17 * 16 + 8; });
    ASSERT_EQ(spiel().feld().feld(19, 21).Inhalt, kLeer);
    bool gehalten = false;
    imFenster([&] { gehalten = !f().tmrKeyBoard->isActive() && !f().tmrReady->isActive(); });
    f().mnuInfo_Click(4);
    EXPECT_TRUE(gehalten);
    const QImage gezeigt = fensterFeld();
    const QRect zelle(21 * 16, 19 * 16, 16, 16);
    EXPECT_EQ(gezeigt.copy(zelle), f().zeichner().pctpicture().copy(zelle));
    EXPECT_EQ(gezeigt, f().pctScreen->bild());
}

// Keys go to the modal window: the loop and the ready phase stand still behind it and
// go on where they stopped.
TEST_F(AnzeigeTest, ModalWindowsHoldTheLoopAndTheReadyPhase)
{
    f().tmrReady_Timer();
    const int schritt = spiel().bereitSchritt();
    dialoge.schliesseBeste();
    bool bereitGehalten = false;
    dialoge.beimOeffnen = [&] {
        bereitGehalten = !f().tmrReady->isActive() && !f().tmrKeyBoard->isActive();
    };
    f().mnuInfo_Click(5);
    EXPECT_TRUE(bereitGehalten);
    EXPECT_TRUE(f().tmrReady->isActive());
    EXPECT_LE(f().tmrReady->interval(), kBereitTakt); // the rest of the held step
    EXPECT_EQ(spiel().bereitSchritt(), schritt);
    f().tmrReady_Timer();
    EXPECT_EQ(f().tmrReady->interval(), kBereitTakt);

    bereitphase();
    ticks(5);
    const int x = spiel().spieler().X;
    plattform->setDocumentsOpen(false);
    std::ofstream(programm.file("Spiele/knusperjagd.pdf")) << "%PDF";
    dialoge.bestaetige();
    bool loopGehalten = false;
    int xImFenster = 0;
    dialoge.beimOeffnen = [&] {
        loopGehalten = !f().tmrKeyBoard->isActive();
        QCoreApplication::processEvents();
        xImFenster = spiel().spieler().X;
    };
    f().cmdHilfe_Click();
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_TRUE(loopGehalten);
    EXPECT_EQ(xImFenster, x);
    EXPECT_TRUE(f().tmrKeyBoard->isActive());
    EXPECT_FALSE(f().tmrReady->isActive());
}

} // namespace
} // namespace knusperjagd::test
