/*
 * Tests the statistics window, which shows won and lost games as counts and as two bars, resets
 * them after a confirmation, and reacts to keys. Before each test the fixture gives the shell a
 * main window and sound files. It then opens the window on its own StatistikZaehler and passes a
 * save callback that zeroes the counts and adds one to gespeichert. The window deletes itself
 * after closing, so tests run aufraeumen to flush deferred deletions before asking geschlossen
 * through the QPointer. balkenPixel measures a bar by counting pixels of one colour down a single
 * column of the grabbed chart.
 */
#include "cards/ui/frmStatistik.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace cards;

namespace {

class Statistikfenster : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        u->setHauptfenster(&haupt);
        soundDateien();
        u->Soundtest();
    }

    // Opens the window on the counts, as the information menu does.
    frmStatistik* oeffnen(StatistikVariante variante = StatistikVariante::Kartenberg)
    {
        // The callback stands in for saving and is the only thing that changes the counts, so a
        // test can count the saves.
        fenster = new frmStatistik(
            *u, zaehler,
            [this] {
                zaehler = {};
                ++gespeichert;
            },
            nullptr, variante);
        fenster->show();
        // Lets the show and the first paint finish before a test reads geometry or pixels.
        QCoreApplication::processEvents();
        return fenster;
    }

    bool geschlossen() const { return fenster.isNull(); }
    void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Rows of the chart that show the colour in the middle of a bar.
    int balkenPixel(double mitteX, QRgb farbe)
    {
        const QImage bild = fenster->Bild->grab().toImage();
        // The chart is taken as three units wide. For a 300-pixel image, mitteX 0.5 gives column
        // 100 and -0.25 gives column 25. Masking with 0xFFFFFF ignores alpha.
        const int x = static_cast<int>((mitteX + 0.5) / 3.0 * bild.width());
        int zeilen = 0;
        for (int y = 0; y < bild.height(); ++y) {
            zeilen += (bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF) ? 1 : 0;
        }
        return zeilen;
    }

    StatistikZaehler zaehler;
    int gespeichert = 0;
    QPointer<frmStatistik> fenster;
};

TEST_F(Statistikfenster, ShowsTheCountsAndBarsAsSharesOfAllGames)
{
    // With 4 games the shares are 0.75 won and 0.25 lost. In a 120-pixel box the green bar covers
    // about 75 rows and the red one 25, give or take 1.5.
    zaehler = {3, 1};
    oeffnen();
    fenster->repaint();
    EXPECT_EQ(fenster->LabelAnzahl[0]->text(), "3");
    EXPECT_EQ(fenster->LabelAnzahl[1]->text(), "1");
    EXPECT_TRUE(fenster->lblClear->isVisible());
    const int hoehe = fenster->Bild->height();
    // One unit of height is 1/1.2 of the box.
    EXPECT_NEAR(balkenPixel(0.5, qRgb(0, 0xC0, 0)), 0.75 * hoehe / 1.2, 1.5);
    EXPECT_NEAR(balkenPixel(1.5, qRgb(0xFF, 0, 0)), 0.25 * hoehe / 1.2, 1.5);
    // The column left of the green bar must not show any of its colour.
    EXPECT_EQ(balkenPixel(-0.25, qRgb(0, 0xC0, 0)), 0);
    fenster->close();
}

TEST_F(Statistikfenster, OnlyLostGamesGiveARedBarOfFullHeight)
{
    // Only losses give a red bar of the full height/1.2 and no green bar. A count above 65535 is
    // still shown whole.
    zaehler = {0, 70000};
    oeffnen();
    const int hoehe = fenster->Bild->height();
    EXPECT_NEAR(balkenPixel(1.5, qRgb(0xFF, 0, 0)), hoehe / 1.2, 1.5);
    EXPECT_EQ(balkenPixel(0.5, qRgb(0, 0xC0, 0)), 0);
    EXPECT_EQ(fenster->LabelAnzahl[1]->text(), "70000");
    fenster->close();
}

TEST_F(Statistikfenster, WithoutGamesTheChartIsEmptyAndTheResetJustCloses)
{
    oeffnen();
    EXPECT_EQ(balkenPixel(0.5, qRgb(0, 0xC0, 0)), 0);
    EXPECT_EQ(balkenPixel(1.5, qRgb(0xFF, 0, 0)), 0);
    EXPECT_FALSE(fenster->lblClear->isVisible());
    // The hidden reset button keeps its access key.
    EXPECT_EQ(fenster->cmdClear->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Z));
    EXPECT_TRUE(fenster->cmdClear->isVisible());
    fenster->cmdClear->click();
    aufraeumen();
    EXPECT_TRUE(geschlossen());
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(gespeichert, 0);
}

TEST_F(Statistikfenster, AConfirmedResetZeroesAndSavesOnce)
{
    zaehler = {3, 5};
    oeffnen();
    // Answer 1 confirms. The counts are zeroed, the callback runs once, and one question with
    // FRAGE.WAV is shown.
    dialoge.antworte(1);
    fenster->lblClear_Click();
    aufraeumen();
    EXPECT_TRUE(geschlossen());
    EXPECT_EQ(zaehler.AnzahlGewonnen, 0);
    EXPECT_EQ(zaehler.AnzahlVerloren, 0);
    EXPECT_EQ(gespeichert, 1);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nSind Sie sicher,\r\ndass Sie alle Einträge löschen möchten?");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\n»Einträge löschen« bestätigen");
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"FRAGE.WAV"});
}

TEST_F(Statistikfenster, ADeclinedOrClosedResetKeepsTheCounts)
{
    // Answers 2 and 3 both close the window and keep the counts unsaved. The window is opened
    // again on each pass.
    for (int antwort : {2, 3}) {
        zaehler = {3, 5};
        oeffnen();
        dialoge.antworte(antwort);
        fenster->lblClear_Click();
        aufraeumen();
        EXPECT_TRUE(geschlossen());
        EXPECT_EQ(zaehler.AnzahlGewonnen, 3);
        EXPECT_EQ(zaehler.AnzahlVerloren, 5);
        EXPECT_EQ(gespeichert, 0);
    }
}

TEST_F(Statistikfenster, EnterEscAndF1)
{
    zaehler = {1, 1};
    oeffnen();
    // A letter key leaves the window open. Return and Escape each close it without touching the
    // counts.
    QTest::keyClick(fenster, Qt::Key_F1);
    EXPECT_TRUE(plattform->documentsOpened.empty()); // no manual in the program folder
    QTest::keyClick(fenster, Qt::Key_A);
    EXPECT_FALSE(geschlossen());
    QTest::keyClick(fenster, Qt::Key_Return);
    aufraeumen();
    EXPECT_TRUE(geschlossen());
    oeffnen();
    QTest::keyClick(fenster, Qt::Key_Escape);
    aufraeumen();
    EXPECT_TRUE(geschlossen());
    EXPECT_EQ(zaehler.AnzahlGewonnen, 1);
}

TEST_F(Statistikfenster, TheFoundationPatiencesVariant)
{
    // In the Gevierttanz variant the sizes are given in twips, and cmdClear is hidden so that its
    // access key does nothing.
    oeffnen(StatistikVariante::Gevierttanz);
    EXPECT_EQ(fenster->width(), shell::tw(5130));
    EXPECT_EQ(fenster->lblClear->x(), shell::tw(900));
    EXPECT_EQ(fenster->lblOk->pos(), QPoint(shell::tw(1050), shell::tw(2730)));
    fenster->Bild->repaint();
    EXPECT_TRUE(fenster->cmdClear->isHidden()); // so its access key does nothing
    fenster->close();
}

} // namespace
