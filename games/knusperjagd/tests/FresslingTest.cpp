/*
 * Runs the whole program window on temporary folders with scripted dialogs and a test platform.
 * Tests drive it through key clicks, menu actions and direct calls to the timer handlers, and
 * check labels, timers, files, sounds and pixels. Calling tmrReady_Timer and tmrKeyBoard_Timer by
 * hand advances the ready phase and the loop one step at a time in a fixed order. Some tests build
 * their own Zeichner on fresh images to check drawing commands apart from the window.
 */
#include "FresslingFixture.h"

#include "shell/Bestenliste.h"
#include "shell/ui/Bild.h"

#include <QMenuBar>

#include <functional>

namespace knusperjagd::test {
namespace {

using Art = shell::ScriptedDialoge::Art;

TEST_F(FresslingFixture, FirstStartWritesTheDefaultListSilently)
{
    starten();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    std::ifstream datei(besteDatei());
    std::string zeile;
    std::vector<std::string> zeilen;
    while (std::getline(datei, zeile)) {
        zeilen.push_back(zeile);
    }
    // Five names, then five scores from 18000 down to 10000, each line ending in a carriage
    // return; the lowest score, 10000, is the one shown as high score.
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[0], "Niemand\r");
    EXPECT_EQ(zeilen[5], "18000\r");
    EXPECT_EQ(zeilen[9], "10000\r");
    EXPECT_EQ(f().lblHiscore->text(), "10000");
    EXPECT_EQ(f().windowTitle(), "Knusperjagd  Vers.: 1.0.0");
    // 448 x 496 pixels is 28 x 31 cells of 16.
    EXPECT_EQ(f().pctScreen->bild().size(), QSize(448, 496));
    EXPECT_EQ(f().pctStats->bild().size(), QSize(448, 32));
    EXPECT_FALSE(f().zweiSpieler());
    EXPECT_FALSE(f().tmrKeyBoard->isActive());
}

// The lowest score of the list; 0 where a score is damaged or missing (as in a file of
// nine lines), since the best-list check gives that open place to any score.
TEST_F(FresslingFixture, HighScoreIsTheLowestScoreOfTheListOrNoneForAnOpenPlace)
{
    struct Fall {
        std::string punkte;
        QString erwartet;
        bool meldung;
    };
    const std::string vier = "20000\r\n19000\r\n18000\r\n17000\r\n";
    // Each case writes names A to E followed by its score lines. "3 1 4 2 5" shows 1 although it
    // is not the last line. A damaged, empty or missing fifth score, or no number at all, gives 0
    // with one message.
    for (const Fall& fall :
         {Fall{vier + "12345\r\n", "12345", false}, Fall{"3\r\n1\r\n4\r\n2\r\n5\r\n", "1", false},
          Fall{vier + "kaputt\r\n", "0", true}, Fall{vier + "\r\n", "0", true},
          Fall{vier, "0", true}, Fall{"a\r\nb\r\nc\r\nd\r\ne\r\n", "0", true}}) {
        std::filesystem::create_directories(datenOrdner());
        std::ofstream datei(besteDatei(), std::ios::binary);
        datei << "A\r\nB\r\nC\r\nD\r\nE\r\n" << fall.punkte;
        datei.close();
        // Each case starts a fresh program, so the file is read anew.
        ini.reset();
        neu(knusperjagdProfil({1, 0, 0}));
        dialoge.gezeigt.clear();
        if (fall.meldung) {
            dialoge.bestaetige();
        }
        starten();
        EXPECT_EQ(f().lblHiscore->text(), fall.erwartet) << fall.punkte;
        EXPECT_EQ(spiel().rekord(), fall.erwartet.toInt());
        EXPECT_EQ(dialoge.gezeigt.size(), fall.meldung ? 1u : 0u);
    }
}

TEST_F(FresslingFixture, NewGameBlinksTheReadyTextThenRunsTheLoop)
{
    starten();
    taste(Qt::Key_S);
    EXPECT_TRUE(spiel().spielAktiv());
    EXPECT_TRUE(f().cmdNeuesSpiel->isHidden());
    EXPECT_FALSE(f().mnuSpiel[1]->isEnabled());
    EXPECT_FALSE(f().mnuSpielmodus->isEnabled());
    EXPECT_TRUE(f().imgSpielerAuswahl[1]->isHidden());
    EXPECT_EQ(f().lblZeigeInfo->text(), "Ein Spieler Modus ist aktiv.");
    EXPECT_EQ(f().lblScore->text(), "0");
    EXPECT_TRUE(f().tmrReady->isActive());
    EXPECT_FALSE(f().tmrKeyBoard->isActive());
    EXPECT_EQ(plattform->soundsPlayed.size(), 0u); // no startmusik file in this folder
    f().tmrReady_Timer();
    EXPECT_EQ(f().lblReady->text(), "Mach Dich bereit!");
    EXPECT_TRUE(f().lblPlayer->text().isEmpty());
    f().tmrReady_Timer();
    EXPECT_TRUE(f().lblReady->text().isEmpty());
    // After the two steps above, seven more run before the loop timer takes over.
    EXPECT_EQ(bereitphase(), 7);
    EXPECT_TRUE(f().tmrKeyBoard->isActive());
    EXPECT_EQ(f().tmrKeyBoard->interval(), 10);
    // The loop ticks every 10 ms on a precise timer.
    EXPECT_EQ(f().tmrKeyBoard->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(f().lblReady->isHidden());
}

TEST_F(FresslingFixture, ArrowKeysHeldSteerTheFigure)
{
    starten();
    taste(Qt::Key_S);
    bereitphase();
    QTest::keyPress(&f(), Qt::Key_Left);
    ticks(20);
    EXPECT_EQ(spiel().spieler().Richtung, kLinks);
    EXPECT_TRUE(plattform->keys().isDown(Qt::Key_Left));
    QTest::keyRelease(&f(), Qt::Key_Left);
    EXPECT_FALSE(plattform->keys().isDown(Qt::Key_Left));
    // A press and release between two ticks counts at the next tick, here a centre.
    while (spiel().spieler().Versatz != 0) {
        ticks(1);
    }
    QTest::keyClick(&f(), Qt::Key_Right);
    ticks(1);
    EXPECT_EQ(spiel().spieler().Richtung, kRechts);
}

TEST_F(FresslingFixture, EatenDotVanishesFromTheFieldAndSpritesLeaveNoTrace)
{
    starten();
    taste(Qt::Key_S);
    // The dot of cell (23, 12) is white, its square in the clean maze black.
    const QPoint punkt(12 * 16 + 7, 23 * 16 + 7);
    // (7, 7) inside cell (23, 12) is on the dot.
    EXPECT_GT(qRed(feld(punkt.x(), punkt.y())), 200);
    EXPECT_EQ(sauber(punkt.x(), punkt.y()), qRgb(0, 0, 0));
    bereitphase();
    plattform->keys().press(Qt::Key_Left);
    ticks(70); // the figure passes the dot and moves on
    plattform->keys().release(Qt::Key_Left);
    EXPECT_EQ(spiel().feld().feld(23, 12).Inhalt, kLeer);
    EXPECT_EQ(feld(punkt.x(), punkt.y()), sauber(punkt.x(), punkt.y()));
    // The figure is drawn masked: yellow at its centre, the maze at its square's corner.
    const int x = spiel().spieler().X;
    const int y = spiel().spieler().Y;
    EXPECT_GT(qRed(feld(x, y + 6)), 200);
    EXPECT_GT(qGreen(feld(x, y + 6)), 150);
    EXPECT_LT(qBlue(feld(x, y + 6)), 120);
    // The square's corner, outside the mask, still shows the clean maze.
    EXPECT_EQ(feld(x - 16, y - 16), sauber(x - 16, y - 16));
}

TEST_F(FresslingFixture, OverlappingSpritesAreRemovedWithoutTraces)
{
    starten();
    QImage screen(448, 496, QImage::Format_RGB32);
    QImage stats(448, 32, QImage::Format_RGB32);
    Zeichner z(screen, stats, f().zeichner().pctpicture(),
               shell::bildImage(QStringLiteral(":/knusperjagd/tiles.png")));
    Labyrinth l;
    l.aufbauen();
    z.ausfuehren({{Zeichenbefehl::Art::Labyrinth}}, l);
    const QImage vorher = screen.copy();
    using A = Zeichenbefehl::Art;
    // Three overlapping sprites drawn into slots 1, 2 and 0; the fields are art, x, y, bildX,
    // bildY, maskeX and k.
    z.ausfuehren({{A::Figur, 100, 100, 0, 0, 192, 1},
                  {A::Figur, 110, 108, 32, 32, 224, 2},
                  {A::Figur, 120, 100, 96, 224, 224, 0}},
                 l);
    EXPECT_NE(screen, vorher);
    // Restored in reverse order. Slot 0's saved background includes sprites 1 and 2, so it has to
    // go back first, then 2, then 1, leaving the clean maze.
    z.ausfuehren({{A::Zurueck, 120, 100, 0, 0, 0, 0},
                  {A::Zurueck, 110, 108, 0, 0, 0, 2},
                  {A::Zurueck, 100, 100, 0, 0, 0, 1}},
                 l);
    EXPECT_EQ(screen, vorher);
}

TEST_F(FresslingFixture, StatusBarShowsSpareLivesAndTheLevelsFruit)
{
    starten();
    const QImage kacheln = shell::bildImage(QStringLiteral(":/knusperjagd/tiles.png"));
    QImage screen(448, 496, QImage::Format_RGB32);
    QImage stats(448, 32, QImage::Format_RGB32);
    Zeichner z(screen, stats, f().zeichner().pctpicture(), kacheln);
    Zeichenbefehl b{Zeichenbefehl::Art::Status};
    b.leben = 3;
    b.stufe = 3;
    z.ausfuehren({b}, Labyrinth{});
    const QImage leben = kacheln.copy(96, 224, 32, 32).convertToFormat(QImage::Format_RGB32);
    // Three lives show two spare-life pictures at x 0 and 32; the third place stays black.
    EXPECT_EQ(stats.copy(0, 0, 32, 32), leben);
    EXPECT_EQ(stats.copy(32, 0, 32, 32), leben);
    QImage schwarz(32, 32, QImage::Format_RGB32);
    schwarz.fill(Qt::black);
    EXPECT_EQ(stats.copy(64, 0, 32, 32), schwarz);
    // Fruits fill from the right: level 1 at x 416, level 2 at 384, level 3 at 352, each taken
    // from picture column i * 32 at y 256.
    for (int i = 0; i < 3; ++i) {
        const QImage frucht =
            kacheln.copy(i * 32, 256, 32, 32).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(stats.copy(416 - 32 * i, 0, 32, 32), frucht) << "level " << i + 1;
    }
}

TEST_F(FresslingFixture, PauseOnlyWhileTheReadyTextBlinks)
{
    starten();
    taste(Qt::Key_S);
    // P before the first ready step leaves the ready timer running.
    taste(Qt::Key_P); // before the first blink: no ready phase yet
    EXPECT_TRUE(f().tmrReady->isActive());
    f().tmrReady_Timer();
    taste(Qt::Key_P);
    EXPECT_FALSE(f().tmrReady->isActive());
    EXPECT_EQ(f().lblZeigeInfo->text(),
              "Spielpause ist aktiv.\nDrücke die Taste »P« um die Pause aufzuheben.");
    // The dialog that mnuInfo_Click(5) opens is scripted to close.
    dialoge.schliesseBeste();
    f().mnuInfo_Click(5); // a modal window does not end the pause
    EXPECT_FALSE(f().tmrReady->isActive());
    EXPECT_FALSE(f().tmrKeyBoard->isActive());
    EXPECT_EQ(f().lblReady->text(), "Mach Dich bereit!");
    taste(Qt::Key_P);
    EXPECT_TRUE(f().tmrReady->isActive());
    EXPECT_TRUE(f().lblZeigeInfo->text().isEmpty());
    bereitphase();
    // Once the loop runs, P no longer pauses anything.
    taste(Qt::Key_P);
    EXPECT_TRUE(f().tmrKeyBoard->isActive());
    EXPECT_FALSE(f().tmrReady->isActive());
    const int stufe = spiel().spieler().Stufe;
    // S during a game is ignored: the level and the hidden button stay as they were.
    taste(Qt::Key_S); // no new game while one runs
    EXPECT_EQ(spiel().spieler().Stufe, stufe);
    EXPECT_TRUE(f().cmdNeuesSpiel->isHidden());
}

TEST_F(FresslingFixture, PlayerModeChangesOnlyBetweenGames)
{
    starten();
    f().imgSpielerAuswahl_Click(1);
    EXPECT_TRUE(f().zweiSpieler());
    EXPECT_TRUE(f().mnuSpieler[1]->isChecked());
    EXPECT_FALSE(f().imgSpielerAuswahl[0]->isHidden());
    taste(Qt::Key_S);
    EXPECT_EQ(spiel().spielerzahl(), 2);
    // Clicking the one-player picture during a game leaves two-player mode set.
    f().imgSpielerAuswahl_Click(0);
    EXPECT_TRUE(f().zweiSpieler());
    f().tmrReady_Timer();
    EXPECT_EQ(f().lblPlayer->text(), "Spieler 1");
}

// Each menu's entries: text and shortcut, "-" a separator, ">" a submenu.
TEST_F(FresslingFixture, MenusWithTheirEntriesAndShortcuts)
{
    starten();
    // Lists a menu as text: "-" for a separator, ">" before a submenu, and the shortcut after a
    // space.
    auto eintraege = [](const QMenu* m) {
        QStringList l;
        for (const QAction* a : m->actions()) {
            l << (a->isSeparator() ? QStringLiteral("-")
                                   : (a->menu() ? QStringLiteral(">") : QString()) + a->text() +
                                         (a->shortcut().isEmpty()
                                              ? QString()
                                              : QStringLiteral(" ") + a->shortcut().toString()));
        }
        return l;
    };
    const QList<QAction*> titel = f().menuBar()->actions();
    ASSERT_EQ(titel.size(), 3);
    // The menu titles keep their trailing spaces.
    EXPECT_EQ(titel[0]->text(), "&Spiel               ");
    EXPECT_EQ(eintraege(titel[0]->menu()),
              QStringList({"&Neues Spiel Ctrl+N", "-", "b&eenden Ctrl+E"}));
    EXPECT_EQ(titel[1]->text(), "&Optionen             ");
    EXPECT_EQ(eintraege(titel[1]->menu()), QStringList({">Sound", "-", ">Spielmodus"}));
    EXPECT_EQ(eintraege(f().mnuSpielmodus), QStringList({"Ein Spieler", "Zwei Spieler"}));
    EXPECT_EQ(titel[2]->text(), "&Informationen");
    EXPECT_EQ(eintraege(titel[2]->menu()), QStringList({"Spielanleitung F1", "allgemeines", "-",
                                                        "Tastenbelegung...", "Beste Spieler..."}));
    f().mnuSpieler[1]->trigger();
    EXPECT_TRUE(f().zweiSpieler());
    EXPECT_FALSE(f().mnuSpieler[0]->isChecked());
    // mnuSpiel[1] starts a game in the mode just chosen.
    f().mnuSpiel[1]->trigger();
    EXPECT_EQ(spiel().spielerzahl(), 2);
    EXPECT_TRUE(spiel().spielAktiv());
}

TEST_F(FresslingFixture, GameOverGoesToTheBestListAndUnlocksTheMode)
{
    starten();
    f().imgSpielerAuswahl_Click(1);
    taste(Qt::Key_S);
    bereitphase();
    bisSpielende(); // both players lose their lives without steering
    // The score stays below 10000, the list's lowest, so the check shows its message without an
    // entry.
    ASSERT_LT(spiel().spieler().Punktzahl, 10000);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].unten, "Mehr Erfolg beim nächsten »Spiel«.");
    EXPECT_FALSE(spiel().spielAktiv());
    EXPECT_FALSE(f().tmrKeyBoard->isActive());
    EXPECT_FALSE(f().cmdNeuesSpiel->isHidden());
    EXPECT_TRUE(f().mnuSpielmodus->isEnabled());
    EXPECT_FALSE(f().imgSpielerAuswahl[0]->isHidden());
    EXPECT_TRUE(f().mnuSpieler[1]->isChecked());
    EXPECT_EQ(f().lblZeigeInfo->text(),
              "Aktuelles Spiel ist beendet.\nKlicken Sie auf »Neues Spiel«.");
    // The status bar is cleared at the end.
    EXPECT_EQ(f().pctStats->bild().pixel(0, 0), qRgb(0, 0, 0));
}

// Esc, the end button, the menu entry and the close box end at once, also during a game,
// without a question or the best-list check.
TEST_F(FresslingFixture, EveryWayOutEndsAtOnceEvenDuringAGame)
{
    struct Weg {
        const char* name;
        std::function<void()> nehmen;
    };
    const Weg wege[] = {{"Esc", [this] { taste(Qt::Key_Escape); }},
                        {"end button", [this] { emit f().cmdEnde->clicked(); }},
                        {"menu", [this] { f().mnuSpiel[3]->trigger(); }},
                        {"close box", [this] { f().close(); }}};
    for (const Weg& weg : wege) {
        // Each way out gets a fresh program, started and five ticks into the loop.
        ini.reset();
        neu(knusperjagdProfil({1, 0, 0}));
        starten();
        f().show();
        taste(Qt::Key_S);
        bereitphase();
        ticks(5);
        weg.nehmen();
        EXPECT_TRUE(u->beendet()) << weg.name;
        EXPECT_FALSE(f().isVisible()) << weg.name;
        EXPECT_FALSE(f().tmrKeyBoard->isActive()) << weg.name;
        EXPECT_FALSE(f().tmrReady->isActive()) << weg.name;
        EXPECT_TRUE(dialoge.gezeigt.empty()) << weg.name;
    }
}

TEST_F(FresslingFixture, ManualsLieInTheSoundsFolderWhenThereIsADataFolder)
{
    starten();
    // With the data folder active, manuals are looked up in the Spiele subfolder.
    EXPECT_EQ(f().SpieleOrdner(), programm.path() + "/Spiele/");
    std::ofstream(programm.file("Spiele/knusperjagd.pdf")) << "%PDF";
    f().cmdHilfe_Click();
    ASSERT_EQ(plattform->documentsOpened.size(), 1u);
    EXPECT_EQ(plattform->documentsOpened[0], programm.path() + "/Spiele/knusperjagd.pdf");
    f().cmdInfo_Click(); // missing: nothing, no message
    EXPECT_EQ(plattform->documentsOpened.size(), 1u);
    // When opening the document fails, a message is shown, placed with dxTwips 100.
    plattform->setDocumentsOpen(false);
    dialoge.bestaetige();
    f().mnuInfo_Click(1);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, 100);
    // Without the data folder, the program folder itself is used.
    u->DatenOrdnerAktiv = false;
    EXPECT_EQ(f().SpieleOrdner(), programm.path() + "/");
}

} // namespace
} // namespace knusperjagd::test

namespace knusperjagd::test {
namespace {

TEST_F(FresslingFixture, WithoutASoundCardTheSoundMenuIsOffAndNothingPlays)
{
    // With no audio outputs, the sound menu is disabled and sound is off, so eating dots plays
    // nothing.
    plattform->setAudioOutputs(0);
    starten();
    EXPECT_FALSE(f().mnuSound->isEnabled());
    EXPECT_FALSE(u->SoundAn);
    taste(Qt::Key_S);
    bereitphase();
    figurDurchPunkte();
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

TEST_F(FresslingFixture, EatingADotPlaysItsSoundFromTheSoundsFolder)
{
    starten();
    taste(Qt::Key_S);
    bereitphase();
    figurDurchPunkte();
    ASSERT_FALSE(plattform->soundsPlayed.empty());
    // essepunkt.wav is the file SetUp placed in the Spiele folder.
    EXPECT_EQ(plattform->soundsPlayed[0], "essepunkt.wav");
}

} // namespace
} // namespace knusperjagd::test

namespace knusperjagd::test {
namespace {

// The game never reseeds: every start of the program repeats the ghosts' choices.
TEST_F(FresslingFixture, EveryStartRepeatsTheGhostsChoices)
{
    // Records ghost 1's direction at each game start and after the first tick, for four games in
    // one run of the program.
    auto wege = [this] {
        starten();
        std::vector<int> w;
        for (int spiel_nr = 0; spiel_nr < 4; ++spiel_nr) {
            if (spiel_nr > 0) {
                // Every game after the first begins once the previous one is over.
                bisSpielende();
            }
            taste(Qt::Key_S);
            w.push_back(spiel().geist(1).Richtung);
            bereitphase();
            ticks(1);
            w.push_back(spiel().geist(1).Richtung);
        }
        ini.reset();
        return w;
    };
    const std::vector<int> erste = wege();
    // A new program with the same profile must give the same eight directions.
    neu(knusperjagdProfil({1, 0, 0}));
    EXPECT_EQ(wege(), erste);
    // Both left and right occur, so the directions recorded are not all the same.
    EXPECT_NE(std::count(erste.begin(), erste.end(), kLinks), 0);
    EXPECT_NE(std::count(erste.begin(), erste.end(), kRechts), 0);
}

} // namespace
} // namespace knusperjagd::test
