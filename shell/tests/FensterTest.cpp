// The real windows: texts, keys, answers, placement and the best-players window.
#include "platform/core/Files.h"
#include "shell/Bestenliste.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/FensterDialoge.h"
#include "shell/ui/frmBeste.h"
#include "shell/ui/frmBesteAlt.h"
#include "shell/ui/frmDigital.h"
#include "shell/ui/frmMsgJa.h"
#include "shell/ui/frmMsgOk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>

using namespace shell;

using FensterTest = ShellFixture;

// In frmMsgJa, J answers 1, N 2 and Escape 3; each answer is kept in the window and in
// u->MeldungsAntwort and hides the window.
TEST_F(FensterTest, QuestionKeysAndClicksAnswer)
{
    struct Fall {
        int key;
        int antwort;
    };
    for (const Fall f : {Fall{Qt::Key_J, 1}, Fall{Qt::Key_N, 2}, Fall{Qt::Key_Escape, 3}}) {
        frmMsgJa fenster(*u);
        fenster.open();
        QTest::keyClick(&fenster, static_cast<Qt::Key>(f.key));
        EXPECT_EQ(fenster.antwort(), f.antwort);
        EXPECT_EQ(u->MeldungsAntwort, f.antwort);
        EXPECT_FALSE(fenster.isVisible());
    }
    // A stale 1 is set first, so the click on Image1 must overwrite it with 3.
    u->MeldungsAntwort = 1;
    frmMsgJa fenster(*u);
    fenster.open();
    QTest::mouseClick(fenster.Image1, Qt::LeftButton);
    EXPECT_EQ(u->MeldungsAntwort, 3) << "the close symbol never leaves a stale yes";
    frmMsgJa ja(*u);
    ja.open();
    // A click on lblJa answers 1.
    QTest::mouseClick(ja.lblJa, Qt::LeftButton);
    EXPECT_EQ(ja.antwort(), 1);
}

TEST_F(FensterTest, QuestionClosedByTheWindowManagerAnswersThree)
{
    // A stale 1 again: Return gives no answer, and a close from outside the window must store 3.
    u->MeldungsAntwort = 1;
    frmMsgJa fenster(*u);
    fenster.open();
    QTest::keyClick(&fenster, Qt::Key_Return);
    EXPECT_TRUE(fenster.isVisible()) << "Enter does nothing";
    fenster.close();
    EXPECT_EQ(u->MeldungsAntwort, 3);
}

TEST_F(FensterTest, MessageShowsTextsTitleAndCloses)
{
    frmMsgOk fenster(*u);
    // The leading "\r\n" of the first text reaches lblMeldung as "\n" alone.
    fenster.setTexte({"\r\nOben", "Unten", {}});
    fenster.open();
    EXPECT_EQ(fenster.lblMeldung->text(), "\nOben");
    // lblName does not come from the given texts; it shows the name and version text of the
    // fixture's profile.
    EXPECT_EQ(fenster.lblName->text(), "Probe  Vers.: 3.1.0");
    // Return leaves the message open; only Escape closes it.
    QTest::keyClick(&fenster, Qt::Key_Return);
    EXPECT_TRUE(fenster.isVisible());
    QTest::keyClick(&fenster, Qt::Key_Escape);
    EXPECT_FALSE(fenster.isVisible());
}

TEST_F(FensterTest, F1OpensTheWindowsManualWhenPresent)
{
    // handbuchOk names the manual of the OK message; while that file is missing from the program
    // folder, F1 opens nothing.
    Profil p = probeProfil();
    p.handbuchOk = "Meldung.pdf";
    neu(p);
    frmMsgOk ok(*u);
    ok.open();
    QTest::keyClick(&ok, Qt::Key_F1);
    EXPECT_TRUE(plattform->documentsOpened.empty());
    std::ofstream(programm.file("Meldung.pdf")) << "%PDF";
    std::ofstream(programm.file("Meldefenster.pdf")) << "%PDF";
    QTest::keyClick(&ok, Qt::Key_F1);
    frmMsgJa ja(*u);
    ja.open();
    QTest::keyClick(&ja, Qt::Key_F1);
    // Only the two presses after the files exist open anything: the OK message's manual, then
    // Meldefenster.pdf for the yes/no window, in that order.
    EXPECT_EQ(plattform->documentsOpened,
              (std::vector<std::string>{programm.file("Meldung.pdf"),
                                        programm.file("Meldefenster.pdf")}));
}

TEST_F(FensterTest, MessageIsCentredOnTheMainWindow)
{
    // A fixed main-window geometry makes the expected positions computable.
    haupt.widget.setGeometry(100, 100, 600, 400);
    frmMsgOk fenster(*u);
    fenster.platzieren(Platzierung::zentriert());
    const QRect m = haupt.widget.frameGeometry();
    // Centring uses the main window's frame geometry with integer halves, e.g. (600 - width) / 2
    // for x when the frame is 600 wide.
    EXPECT_EQ(fenster.x(), m.left() + (m.width() - fenster.width()) / 2);
    EXPECT_EQ(fenster.y(), m.top() + (m.height() - fenster.height()) / 2);
    fenster.platzieren(Platzierung::versatz(-1500, 1500));
    // The offset (-1500, 1500) is expected to place the window (-100, 100) pixels from the main
    // window's top-left corner.
    EXPECT_EQ(fenster.pos(), m.topLeft() + QPoint(-100, 100));
}

TEST_F(FensterTest, DraggingTheBackgroundMovesTheWindow)
{
    QWidget fenster;
    auto* griff = new QLabel(&fenster);
    griff->resize(50, 50);
    // FensterZiehen watches griff; pressing and then moving on the watched label moves the parent
    // window by the mouse travel.
    auto* ziehen = new FensterZiehen(&fenster);
    ziehen->watch(griff);
    fenster.move(200, 200);
    fenster.show();
    const QPoint vorher = fenster.pos();
    QTest::mousePress(griff, Qt::LeftButton, {}, QPoint(10, 10));
    // The move is sent directly with the left button held; (30, 40) minus the press at (10, 10)
    // gives the expected shift of (20, 30).
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), griff->mapToGlobal(QPointF(30, 40)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(griff, &move);
    QTest::mouseRelease(griff, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(fenster.pos() - vorher, QPoint(20, 30));
}

class BesteFensterTest : public ShellFixture {
protected:
    // Before each test the data folder is set up and the best list prepared, so the windows have a
    // list to show.
    void SetUp() override
    {
        ShellFixture::SetUp();
        u->DatenOrdnerEinrichten();
        BesteListeVorbereiten(*u);
    }
    // Returns which stored digit picture, 0 to 10, is shown in row row at place k, with seven
    // pictures per row; pictures are compared as images, and -1 means none matched.
    int zifferAn(const frmBeste& f, int row, int k)
    {
        const QPixmap shown = f.imgDiggi[static_cast<std::size_t>(7 * row + k)]->pixmap();
        const auto& store = frmDigital::instance().imgDiggi;
        for (int i = 0; i <= 10; ++i) {
            if (shown.toImage() == store[static_cast<std::size_t>(i)].toImage()) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(BesteFensterTest, ViewDrawsScoresRightAlignedAndHidesEmptying)
{
    // Places count from the right: for 12000, k = 0 is the last 0, k = 4 the 1 and k = 5 blank
    // (picture 10); 1234567 has seven digits, and the sixth place shows 9 rather than a shifted
    // digit.
    u->beste.lstPunkte = {"12000", "7", "abc", "-5", "1234567"};
    frmBeste fenster(*u);
    fenster.open();
    EXPECT_EQ(zifferAn(fenster, 0, 0), 0);
    EXPECT_EQ(zifferAn(fenster, 0, 4), 1);
    EXPECT_EQ(zifferAn(fenster, 0, 5), 10);
    EXPECT_EQ(zifferAn(fenster, 1, 0), 7);
    EXPECT_EQ(zifferAn(fenster, 1, 1), 10);
    EXPECT_EQ(zifferAn(fenster, 2, 0), 10) << "damaged score shows blank";
    EXPECT_EQ(zifferAn(fenster, 3, 0), 10) << "negative score shows blank";
    EXPECT_EQ(zifferAn(fenster, 4, 5), 9) << "too long is clamped, never shifted";
    // The seventh picture of the first row stays hidden, so at most six places are shown.
    EXPECT_FALSE(fenster.imgDiggi[6]->isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.lblClear->isVisibleTo(&fenster)) << "all names are Niemand";
    EXPECT_TRUE(fenster.txtSpieler[0]->isReadOnly());
}

// A file of nine lines: the read failure is told, and the fifth row shows its name
// and no score, in both forms of the window.
TEST_F(BesteFensterTest, NineLineFileShowsNoFifthScore)
{
    platform::writeTextFile(BesteDatei(*u),
                            {"Anna", "Berta", "Carl", "Dora", "Emil", "5", "4", "3", "2"});
    u->beste = {};
    dialoge.bestaetige();
    frmBeste fenster(*u);
    fenster.open();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    // The missing fifth score is reported once, with error number 62 in the lower text.
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\nFehlernummer: 62");
    EXPECT_EQ(fenster.txtSpieler[4]->text(), "Emil");
    // Row 3's score 2 is in the last place; row 4 shows blank in all six places.
    EXPECT_EQ(zifferAn(fenster, 3, 0), 2);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(zifferAn(fenster, 4, k), 10) << k;
    }
    EXPECT_TRUE(fenster.txtSpieler[9]->text().isEmpty());
    fenster.close();
    frmBesteAlt alt(*u);
    alt.open();
    EXPECT_EQ(alt.lblName[4]->text(), "Emil");
    EXPECT_TRUE(alt.lblName[9]->text().isEmpty());
    // The second window form uses the list already read, so no second message appears.
    EXPECT_EQ(dialoge.gezeigt.size(), 1u) << "read once";
}

// A score line that is not a number: its row shows the name and no score, in both forms
// of the window.
TEST_F(BesteFensterTest, ADamagedScoreShowsNoScore)
{
    platform::writeTextFile(BesteDatei(*u), {"Anna", "Bert", "Carl", "Dora", "Emil", "900", "abc",
                                             "700", "600", "500"});
    u->beste = {};
    dialoge.bestaetige();
    frmBeste fenster(*u);
    fenster.open();
    EXPECT_EQ(fenster.txtSpieler[1]->text(), "Bert");
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(zifferAn(fenster, 1, k), 10) << k;
    }
    // Row 2's 700 puts its 7 in the third place from the right, so the rows after the damaged one
    // still show.
    EXPECT_EQ(zifferAn(fenster, 2, 2), 7);
    fenster.close();
    frmBesteAlt alt(*u);
    alt.open();
    EXPECT_EQ(alt.lblName[1]->text(), "Bert");
    // In the second form, lblName[6] holds row 1's score, which stays empty.
    EXPECT_TRUE(alt.lblName[6]->text().isEmpty());
}

TEST_F(BesteFensterTest, EntryModeSelectsSpielerAndSavesTheTypedName)
{
    // eintragen puts a score at place 1; BestePlatz and BesteEintragen open the window in entry
    // mode for that row, whose name box shows "Spieler" selected.
    u->beste.eintragen(1, 9600);
    u->BestePlatz = 1;
    u->BesteEintragen = true;
    frmBeste fenster(*u);
    fenster.open();
    QLineEdit* box = fenster.txtSpieler[1];
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_EQ(box->selectedText(), "Spieler");
    EXPECT_FALSE(fenster.lblClear->isVisibleTo(&fenster));
    box->setText("Maja");
    QTest::mouseClick(fenster.cmdEnde, Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(platform::readTextFile(BesteDatei(*u)).lines[1], "Maja");
}

TEST_F(BesteFensterTest, EmptyingButtonDoesNothingInEntryMode)
{
    u->beste.lstName[0] = "Anna";
    u->BesteEintragen = true;
    u->BestePlatz = 0;
    frmBeste fenster(*u);
    fenster.open();
    // In entry mode the emptying button neither closes the window nor shows a message.
    fenster.cmdClear->click();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(BesteFensterTest, EmptyingFromTheViewAsksAndCloses)
{
    u->beste.lstName[0] = "Anna";
    frmBeste fenster(*u);
    fenster.open();
    EXPECT_TRUE(fenster.lblClear->isVisibleTo(&fenster));
    // The question is answered with 2, the No answer of frmMsgJa; the window closes and the list
    // keeps its names.
    dialoge.antworte(2);
    QTest::mouseClick(fenster.lblClear, Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(u->beste.lstName[0], "Anna");
}

TEST_F(BesteFensterTest, AfterAnEntryTheViewHasNoNameBoxFocused)
{
    u->beste.eintragen(1, 9600);
    u->BestePlatz = 1;
    u->BesteEintragen = true;
    frmBeste fenster(*u);
    fenster.open();
    // The window must be active for focusWidget to report the focused box.
    QApplication::setActiveWindow(&fenster);
    ASSERT_EQ(fenster.focusWidget(), fenster.txtSpieler[1]);
    QTest::mouseClick(fenster.cmdEnde, Qt::LeftButton);
    // The same window is opened again in view mode; its boxes must give up focus and selection and
    // take no focus.
    u->BesteEintragen = false;
    fenster.open();
    QApplication::setActiveWindow(&fenster);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NE(fenster.focusWidget(), fenster.txtSpieler[i]) << i;
        EXPECT_FALSE(fenster.txtSpieler[i]->hasSelectedText()) << i;
        EXPECT_EQ(fenster.txtSpieler[i]->focusPolicy(), Qt::NoFocus) << i;
    }
}

TEST_F(BesteFensterTest, LongStoredNamesShowWholeOnlyTypingIsLimited)
{
    // 43 letters, more than the 30 that can be typed.
    const std::string lang(43, 'L');
    u->beste.lstName[0] = lang;
    // Saved first, so the file already holds the long name before the entry is made.
    BesteListeSpeichern(*u);
    u->beste.eintragen(1, 9600);
    u->BestePlatz = 1;
    u->BesteEintragen = true;
    frmBeste fenster(*u);
    fenster.open();
    EXPECT_EQ(fenster.txtSpieler[0]->text().toStdString(), lang);
    QTest::keyClicks(fenster.txtSpieler[1], QString(40, QLatin1Char('t')));
    // Of 40 typed letters only 30 are kept.
    EXPECT_EQ(fenster.txtSpieler[1]->text().size(), 30);
    QTest::mouseClick(fenster.cmdEnde, Qt::LeftButton);
    const auto zeilen = platform::readTextFile(BesteDatei(*u)).lines;
    // The long stored name is saved again whole, not cut to 30.
    EXPECT_EQ(zeilen[0], lang);
    EXPECT_EQ(zeilen[1], std::string(30, 't'));
}

// A name longer than its box shows from its first letter, in view and entry mode; the
// name of the entry stays selected whole.
TEST_F(BesteFensterTest, ALongNameShowsItsStart)
{
    const QString lang = QStringLiteral("Müßiggänger Ölüberschuß ÄÖÜäöß");
    // 30 characters with umlauts: at the typing limit, yet wider than the box.
    ASSERT_EQ(lang.size(), 30);
    u->beste.lstName = {lang.toStdString(), "Spieler", lang.toStdString(), "Carl", "Dora"};
    for (const bool eintragen : {false, true}) {
        u->BesteEintragen = eintragen;
        u->BestePlatz = eintragen ? 1 : -1;
        frmBeste fenster(*u);
        fenster.open();
        fenster.grab(); // lays out and paints the boxes' text
        for (const std::size_t i : {0u, 2u}) {
            QLineEdit* box = fenster.txtSpieler[i];
            ASSERT_GT(box->fontMetrics().horizontalAdvance(lang), box->width()) << "too long";
            // The position near the left edge is 0 only if the text shows from its first letter,
            // not scrolled to its end.
            EXPECT_EQ(box->cursorPositionAt(QPoint(5, box->height() / 2)), 0)
                << i << (eintragen ? " in entry mode" : " in view mode");
        }
        if (eintragen) {
            EXPECT_EQ(fenster.txtSpieler[1]->selectedText(), "Spieler");
        }
        fenster.close();
    }
}

// The window used before any read this run shows the file's list.
TEST_F(ShellFixture, BestPlayersWindowsReadAnUnreadList)
{
    // The list file is written before any read this run; opening the window reads it.
    u->DatenOrdnerEinrichten();
    platform::writeTextFile(BesteDatei(*u),
                            {"Anna", "Berta", "Carl", "Dora", "Emil", "5", "4", "3", "2", "1"});
    frmBeste fenster(*u);
    fenster.open();
    EXPECT_EQ(fenster.txtSpieler[4]->text(), "Emil");
    fenster.close();
    // The list in memory is emptied; the second form still shows the fifth score, 1, at
    // lblName[9].
    u->beste = {};
    frmBesteAlt alt(*u);
    alt.open();
    EXPECT_EQ(alt.lblName[9]->text(), "1");
}

// Before the main window is shown, a refusal or start-up message stays on top of
// every other window; once the game is up, messages stand on it as usual.
TEST_F(ShellFixture, MessagesBeforeTheGameWindowStayOnTop)
{
    FensterDialoge echte;
    // An Umgebung with real FensterDialoge, so actual message boxes open and block.
    Umgebung v(*plattform, probeProfil(), echte);
    v.setHauptfenster(&haupt);
    std::vector<bool> obenauf;
    // Records whether the active modal box carries the stay-on-top flag, then closes it so the
    // blocking call returns.
    const auto schliessen = [&] {
        QWidget* box = QApplication::activeModalWidget();
        obenauf.push_back(box != nullptr && box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        if (box != nullptr) {
            box->close();
        }
    };
    QTimer::singleShot(0, schliessen);
    v.SystemMeldung("Kein zweiter Start möglich", "x");
    QTimer::singleShot(0, schliessen);
    v.Meldung("a", "b");
    // Once the main window is shown, messages no longer carry the flag, as the last false expects.
    haupt.widget.show();
    QTimer::singleShot(0, schliessen);
    v.Meldung("a", "b");
    EXPECT_EQ(obenauf, (std::vector<bool>{true, true, false}));
}

TEST(KlickBildTest, PressedLookFollowsAnyButtonAndOnlyTheLeftClicks)
{
    QPixmap normal(20, 10);
    normal.fill(Qt::blue);
    QPixmap gedrueckt(20, 10);
    gedrueckt.fill(Qt::green);
    KlickBild* knopf = bildKnopf(nullptr, 0, 0, 300, 150, normal, QStringLiteral("Tip"), gedrueckt);
    // bildKnopf got no parent, so the test owns the button and frees it at the end.
    std::unique_ptr<KlickBild> besitz(knopf);
    int klicks = 0;
    QObject::connect(knopf, &KlickBild::clicked, [&klicks] { ++klicks; });

    // A right press shows the pressed picture and its release restores the normal one, but no
    // click is counted.
    QTest::mousePress(knopf, Qt::RightButton);
    EXPECT_EQ(knopf->pixmap().cacheKey(), gedrueckt.cacheKey());
    QTest::mouseRelease(knopf, Qt::RightButton);
    EXPECT_EQ(knopf->pixmap().cacheKey(), normal.cacheKey());
    EXPECT_EQ(klicks, 0);

    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(knopf->pixmap().cacheKey(), normal.cacheKey());
    EXPECT_EQ(klicks, 1);
    // The release at (50, 5) lies outside the button, so this click does not count.
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(klicks, 1) << "released outside the button";
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Tip"));
}
