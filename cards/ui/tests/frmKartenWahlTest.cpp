// The card-picture chooser: marking, taking, cancelling, F1.
#include "cards/ui/frmKartenWahl.h"
#include "shell/testing/AbgeschnitteneTexte.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <vector>

namespace cards {
namespace {

// Records every reskin in calls and reports satz as the set in use, which starts at 1, so tests
// can tell whether taking a set reskinned once or not at all.
class ProbePatience : public KartenbilderZiel {
public:
    int Kartensatz() const override { return satz; }
    void KartenbilderSetzen(int neuerKartensatz) override
    {
        satz = neuerKartensatz;
        calls.push_back(neuerKartensatz);
    }

    int satz = 1;
    std::vector<int> calls;
};

class ChooserTest : public shell::ShellFixture {
protected:
    // Builds the chooser on the fixture's u, the probe and the main widget. The QPointer lets
    // closed() notice when the window has deleted itself.
    frmKartenWahl* open(std::optional<KartenWahlHinweise> hinweise = std::nullopt)
    {
        fenster = new frmKartenWahl(*u, patience, &haupt.widget, std::move(hinweise));
        fenster->show();
        return fenster;
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // The window deleted itself once its deferred deletion has run.
    bool closed()
    {
        // Runs pending deleteLater calls now. Without this the pointer would still be set right
        // after the window closes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return fenster.isNull();
    }

    // Which options show in the marked look.
    std::vector<int> marked() const
    {
        // Options are numbered 1..3, so index 0 is never checked. For each option exactly one of
        // its plain and marked widgets may be visible.
        std::vector<int> sets;
        for (int i = 1; i <= 3; ++i) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_NE(fenster->optWahl[at]->isVisible(), fenster->optWahlaktiv[at]->isVisible());
            if (fenster->optWahlaktiv[at]->isVisible()) {
                sets.push_back(i);
            }
        }
        return sets;
    }

    ProbePatience patience;
    QPointer<frmKartenWahl> fenster;
};

TEST_F(ChooserTest, OpensWithTheSetInUseMarkedOverItsOption)
{
    patience.satz = 3;
    open();
    EXPECT_EQ(fenster->Wahl(), 3);
    EXPECT_EQ(marked(), std::vector<int>{3});
    for (int i = 1; i <= 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The marked widget sits exactly on its plain option, and all options share the row of
        // option 1.
        EXPECT_EQ(fenster->optWahlaktiv[at]->pos(), fenster->optWahl[at]->pos());
        EXPECT_EQ(fenster->optWahl[at]->y(), fenster->optWahl[1]->y());
    }
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kartenbilder wählen"));
    EXPECT_TRUE(fenster->Label3->text().contains(QStringLiteral("KDE")));
    EXPECT_FALSE(fenster->cmdOk->isEnabled());
}

TEST_F(ChooserTest, TakingAtOnceChangesNothing)
{
    open();
    // Taking while the set in use is still marked must not reskin.
    click(fenster->lblOk);
    EXPECT_TRUE(patience.calls.empty());
    EXPECT_TRUE(closed());
}

TEST_F(ChooserTest, TakingTheLastMarkedSetReskinsOnce)
{
    open();
    click(fenster->optWahl[2]);
    EXPECT_EQ(marked(), std::vector<int>{2});
    // A second marking replaces the first, so only the last one, 3, reaches KartenbilderSetzen.
    click(fenster->optWahl[3]);
    EXPECT_EQ(marked(), std::vector<int>{3});
    EXPECT_EQ(fenster->Wahl(), 3);
    click(fenster->lblOk);
    EXPECT_EQ(patience.calls, std::vector<int>{3});
    EXPECT_TRUE(closed());
}

TEST_F(ChooserTest, MarkingTheSetInUseAgainTakesNothing)
{
    patience.satz = 2;
    open();
    // Going back to the set in use before taking counts as no change, so no call is made.
    click(fenster->optWahl[1]);
    click(fenster->optWahl[2]);
    click(fenster->lblOk);
    EXPECT_TRUE(patience.calls.empty());
}

TEST_F(ChooserTest, CancelAndCloseBoxChangeNothing)
{
    open();
    click(fenster->optWahl[2]);
    // Three ways out without taking: Image6, the close box through close(), and cmdEnde with
    // Alt+E. The window is opened again each time because it deletes itself.
    click(fenster->Image6);
    EXPECT_TRUE(closed());

    open();
    click(fenster->optWahl[3]);
    fenster->close();
    EXPECT_TRUE(closed());

    open();
    click(fenster->optWahl[3]);
    EXPECT_EQ(fenster->cmdEnde->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
    fenster->cmdEnde->click();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(patience.calls.empty());
    EXPECT_EQ(patience.satz, 1);
}

TEST_F(ChooserTest, OtherKeysDoNothingAndF1OpensTheManualWhenPresent)
{
    open();
    click(fenster->optWahl[2]);
    // Escape and Return do not close the window, and F1 opens nothing while no manual file exists.
    QTest::keyClick(fenster, Qt::Key_Escape);
    QTest::keyClick(fenster, Qt::Key_Return);
    QTest::keyClick(fenster, Qt::Key_F1);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(plattform->documentsOpened.empty());

    // Once a file named Kartenbilder.pdf exists in the program folder, F1 opens exactly one
    // document.
    std::ofstream(programm.file("Kartenbilder.pdf")) << "%PDF";
    QTest::keyClick(fenster, Qt::Key_F1);
    EXPECT_EQ(plattform->documentsOpened.size(), 1u);
    EXPECT_TRUE(patience.calls.empty());
    fenster->close();
}

TEST_F(ChooserTest, HintsBringToolTipsAndTheHandCursor)
{
    open();
    EXPECT_TRUE(fenster->optWahl[1]->toolTip().isEmpty());
    // Without hints there are no tooltips and no bitmap cursor. With hints each control gets its
    // own text and the options get the bitmap cursor.
    EXPECT_NE(fenster->optWahl[1]->cursor().shape(), Qt::BitmapCursor);
    fenster->close();

    open(KartenWahlHinweise{"Kartenbilder wählen", "Gewählte Kartenbilder", "Auswahl übernehmen",
                            "Fenster schließen"});
    EXPECT_EQ(fenster->optWahl[2]->toolTip(), QStringLiteral("Kartenbilder wählen"));
    EXPECT_EQ(fenster->optWahlaktiv[2]->toolTip(), QStringLiteral("Gewählte Kartenbilder"));
    EXPECT_EQ(fenster->lblOk->toolTip(), QStringLiteral("Auswahl übernehmen"));
    EXPECT_EQ(fenster->Image6->toolTip(), QStringLiteral("Fenster schließen"));
    EXPECT_EQ(fenster->optWahl[2]->cursor().shape(), Qt::BitmapCursor);
    fenster->close();
}

TEST_F(ChooserTest, EveryTextShowsWholeInItsLabel)
{
    for (int satz : {1, 2, 3}) {
        patience.satz = satz;
        open();
        // Expects an empty list of cut-off texts for each set in use. satz is printed when the
        // check fails.
        EXPECT_EQ(shell::abgeschnitteneTexte(fenster), std::vector<std::string>{}) << satz;
        fenster->close();
    }
}

} // namespace
} // namespace cards
