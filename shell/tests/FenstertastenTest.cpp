// Esc reaches the main window after a menu of its menu bar was closed.
#include "shell/ui/Fenstertasten.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A main window like the games': a table of labels, one menu, Esc counted.
class EscFenster : public QMainWindow {
public:
    EscFenster()
    {
        auto* tisch = new QWidget(this);
        tisch->setFixedSize(300, 200);
        setCentralWidget(tisch);
        karte = new QLabel(QStringLiteral("Karte"), tisch);
        karte->setGeometry(50, 50, 100, 100);
        spiel = menuBar()->addMenu(QStringLiteral("&Spiel"));
        spiel->addAction(QStringLiteral("&Neues Spiel"));
    }

    QLabel* karte = nullptr;
    QMenu* spiel = nullptr;
    int esc = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            ++esc;
        }
    }
};

class FenstertastenTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        shell::escZumFenster(fenster);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }

    // Opens "Spiel" by a click on its title and closes it with Esc.
    void menueAufUndEsc()
    {
        QMenuBar* leiste = fenster.menuBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {},
                          leiste->actionGeometry(fenster.spiel->menuAction()).center());
        ASSERT_TRUE(fenster.spiel->isVisible());
        QTest::keyClick(fenster.spiel, Qt::Key_Escape);
        ASSERT_FALSE(fenster.spiel->isVisible());
    }

    // A key as the keyboard sends it: to the widget that has the focus.
    static void escAnDenFokus()
    {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, Qt::Key_Escape);
    }

    EscFenster fenster;
};

// A click on the table after the menu closed hands Esc back to the window at once; without
// the click the first Esc leaves the menu bar, as the selected title shows.
TEST_P(FenstertastenTest, EscAfterAClosedMenuReachesTheWindow)
{
    const bool tischKlick = GetParam();
    menueAufUndEsc();
    if (tischKlick) {
        QTest::mouseClick(fenster.karte, Qt::LeftButton);
    } else {
        escAnDenFokus();
        EXPECT_EQ(fenster.esc, 0);
    }
    escAnDenFokus();
    EXPECT_EQ(fenster.esc, 1);
    menueAufUndEsc();
    QTest::mouseClick(fenster.karte, Qt::LeftButton);
    escAnDenFokus();
    escAnDenFokus();
    EXPECT_EQ(fenster.esc, 3);
}

INSTANTIATE_TEST_SUITE_P(KlickOderEsc, FenstertastenTest, ::testing::Bool());

} // namespace
