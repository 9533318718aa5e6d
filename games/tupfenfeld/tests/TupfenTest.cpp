// The main window: start-up, keyboard-only buttons, menus, new game and quitting.
#include "tupfenfeld/tests/TupfenFixture.h"

#include "platform/testing/Warten.h"
#include "shell/ui/frmHintergrund.h"

#include <QMenu>

#include <filesystem>
#include <iterator>

using namespace tupfenfeld;
using namespace tupfenfeld::test;
using Art = shell::ScriptedDialoge::Art;

namespace {

using TupfenTest = TupfenFixture;

TEST_F(TupfenTest, FirstStartWritesTheDefaultListAndWaitsWithoutMessage)
{
    // A first start shows no dialog and writes the default list of five "Niemand" with scores from
    // 5000 down in steps of 300. It writes no tupfen.ini before a game.
    starten();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    const auto liste = platform::readTextFile(datei("tupfenfeld.txt"));
    EXPECT_EQ(liste.lines,
              (std::vector<std::string>{"Niemand", "Niemand", "Niemand", "Niemand", "Niemand",
                                        "5000", "4700", "4400", "4100", "3800"}));
    EXPECT_FALSE(platform::fileExists(datei("tupfen.ini"))) << "no field before a game";
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Tupfenfeld  Vers.: 3.1.0"));
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"TADA.WAV"});
    EXPECT_TRUE(f().isVisible());
    EXPECT_TRUE(platform::warteBis([this] { return ini->hintergrund()->isVisible(); }))
        << "the background follows the main window's first paint";

    // 141 labels with index 0 hidden, so cells use indices 1 to 140. Cell 11 is one column right
    // of cell 1, and cell 2 one row below it.
    ASSERT_EQ(f().imgFeld.size(), 141u);
    EXPECT_FALSE(f().imgFeld[0]->isVisible());
    for (int k = 1; k <= Zellen; ++k) {
        ASSERT_TRUE(zeigt(k, frmBilder::instance().imgGrund)) << k;
    }
    EXPECT_EQ(f().imgFeld[11]->x() - f().imgFeld[1]->x(), 32);
    EXPECT_EQ(f().imgFeld[2]->y() - f().imgFeld[1]->y(), 32);
    EXPECT_LE(f().imgFeld[140]->geometry().right(), f().Picture1->width());

    // The digit displays are right-justified to 6, 5 and 2 characters.
    EXPECT_EQ(punkte(), "     0");
    EXPECT_EQ(levelPunkte(), "    0");
    EXPECT_EQ(level(), " 0");
    EXPECT_EQ(f().lblMeldung->text(), QStringLiteral("Klicken Sie auf »Neues Spiel«."));
    EXPECT_TRUE(f().lblSumme->text().isEmpty());
    EXPECT_FALSE(f().cmdSchalt[1]->isVisible());
    EXPECT_FALSE(f().mnuTupfen[2]->isEnabled());
    EXPECT_FALSE(f().imgNaechsterLevel->isVisible() || f().imgWiederholen->isVisible() ||
                 f().imgNochEinmal->isVisible());
    EXPECT_EQ(f().cmdSchalt[0]->text(), QStringLiteral("Spiel begi&nnen"));
    EXPECT_EQ(f().cmdSchalt[0]->toolTip(),
              QStringLiteral("Klicken Sie hier, um das Spiel zu beginnen"));
    EXPECT_TRUE(f().mnuSound->isEnabled());

    // The 300 ms timer animates the start arrow. Each tick switches it between imgPfeil[1] and
    // imgPfeil[0].
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_EQ(f().Timer1->interval(), 300);
    f().Timer1_Timer();
    EXPECT_EQ(f().imgStart->pixmap().cacheKey(), frmBilder::instance().imgPfeil[1].cacheKey());
    f().Timer1_Timer();
    EXPECT_EQ(f().imgStart->pixmap().cacheKey(), frmBilder::instance().imgPfeil[0].cacheKey());
}

// The list is written when missing but read only when it is used: a damaged list says
// nothing at start and is reported when the best-players window loads; the file stays.
TEST_F(TupfenTest, DamagedBestListIsReportedWhenTheBestPlayersWindowLoads)
{
    // The third line is not a score, so the list cannot be read. Starting still shows nothing and
    // leaves the bytes as they were.
    const std::string beschaedigt = "Anna\r\nBert\r\nabc\r\n";
    std::filesystem::create_directories(datenOrdner());
    std::ofstream(datei("tupfenfeld.txt"), std::ios::binary) << beschaedigt;
    const auto inhalt = [this] {
        std::ifstream in(datei("tupfenfeld.txt"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    starten();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(inhalt(), beschaedigt);

    QString titel; // of the window the message stands over
    // Records, on the first dialog opened, the title of the visible main window, or "-" if it is
    // hidden.
    dialoge.beimOeffnen = [&] {
        if (titel.isEmpty()) {
            titel = f().isVisible() ? f().windowTitle() : QStringLiteral("-");
        }
    };
    // Queued answers: confirm the read-error message, then close the name dialog with an empty
    // name.
    dialoge.bestaetige();
    dialoge.tippeName(""); // closed with its button
    f().mnuInfo[4]->trigger();
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].art, Art::Meldung);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nDie Daten für »Beste Spieler«\r\nkonnten nicht gelesen werden!");
    EXPECT_EQ(dialoge.gezeigt[1].art, Art::Beste);
    EXPECT_EQ(titel.toStdString(), "Tupfenfeld  Vers.: 3.1.0");
    EXPECT_EQ(inhalt(), beschaedigt) << "nothing is lost";
    ASSERT_GE(u->beste.lstName.size(), 2u);
    EXPECT_EQ(u->beste.lstName[0], "Anna") << "the window shows what was read";
    EXPECT_EQ(u->beste.lstName[1], "Bert");
}

TEST_F(TupfenTest, WithoutDataHomeTheFilesLieInTheProgramFolder)
{
    // Without a data home, a message reports the missing disk. The best list is written to the
    // program folder, and tupfen.ini follows there at the first game.
    plattform->setDataHome(std::nullopt);
    dialoge.bestaetige();
    starten();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nDie Festplatte auf Ihrem System wurde nicht erkannt!");
    EXPECT_TRUE(platform::fileExists(programm.file("tupfenfeld.txt")));
    naechstesFeld(einZug());
    f().cmdSchalt[0]->click();
    EXPECT_TRUE(platform::fileExists(programm.file("tupfen.ini")));
}

TEST_F(TupfenTest, WithoutSoundCardTheSoundMenuIsDisabledAndTheSwitchStaysOn)
{
    // With no audio outputs the sound menu is disabled, the on switch stays checked and even the
    // start sound is not played.
    plattform->setAudioOutputs(0);
    starten();
    EXPECT_FALSE(f().mnuSound->isEnabled());
    EXPECT_TRUE(f().mnuSoundan->isChecked());
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

TEST_F(TupfenTest, ButtonsBeyondTheClientAreaAnswerOnlyKeys)
{
    starten();
    // Every button lies beyond the central widget's width, so only keys reach them.
    for (QPushButton* knopf : f().cmdSchalt) {
        EXPECT_GE(knopf->x(), f().centralWidget()->width()) << knopf->text().toStdString();
    }
    naechstesFeld(einZug());
    // Return starts level 1 and plays the chimes. The arrow keeps running and the displays stay
    // unchanged until the first removal.
    QTest::keyClick(&f(), Qt::Key_Return);
    EXPECT_EQ(f().spiel().Level(), 1);
    EXPECT_FALSE(f().spiel().KeinSpiel());
    EXPECT_TRUE(f().Timer1->isActive()) << "only the mouse stops the start arrow";
    EXPECT_EQ(plattform->soundsPlayed.back(), "CHIMES.WAV");
    EXPECT_EQ(level(), " 0") << "the displays wait for the first removal";

    naechstesFeld(ohnePaar());
    // Enter during a level deals the next field at once, with no question.
    QTest::keyClick(&f(), Qt::Key_Enter);
    EXPECT_EQ(f().spiel().Level(), 2) << "Enter in a level deals the next one";
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(TupfenTest, AccessKeysReachTheHiddenButtons)
{
    starten();
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    naechstesFeld(einZug());
    // Alt with a button's access letter triggers the hidden button, starting level 1.
    QTest::keyClick(&f(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(f().spiel().Level(), 1);
    dialoge.bestaetige();
    // The single move ends the level. The second button appears, and Alt+W then moves to level 2
    // keeping 4 points.
    zug(1);
    ASSERT_TRUE(f().cmdSchalt[1]->isVisible());
    QTest::keyClick(&f(), Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(f().spiel().Level(), 2);
    EXPECT_EQ(f().spiel().Punkte(), 4);
    EXPECT_FALSE(f().cmdSchalt[1]->isVisible());
    EXPECT_TRUE(f().imgWiederholen->isVisible()) << "the level end's choice stays";

    // Alt+E asks to quit. Answer 2 keeps the program running.
    dialoge.antworte(2);
    QTest::keyClick(&f(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(dialoge.gezeigt.back().art, Art::Frage);
    EXPECT_EQ(dialoge.gezeigt.back().unten, "\r\n»Beenden« bestätigen");
    EXPECT_FALSE(u->beendet());
}

TEST_F(TupfenTest, NewGameAsksWhileAGameRunsAndNeinKeepsIt)
{
    starten();
    naechstesFeld(einZug());
    // With no game running, a new game starts without asking, stops the arrow and clears its
    // picture.
    klick(f().lblNeu);
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_FALSE(f().Timer1->isActive());
    EXPECT_TRUE(f().imgStart->pixmap().isNull());
    EXPECT_EQ(level(), " 1");
    dialoge.bestaetige();
    zug(1);

    // With a game running the menu asks. Answer 2 keeps level, points and the shown buttons.
    dialoge.antworte(2);
    f().mnuTupfen[1]->trigger();
    ASSERT_EQ(dialoge.gezeigt.back().art, Art::Frage);
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "\r\nSind Sie sicher,\r\ndass Sie das aktuelle Spiel beenden möchten?");
    EXPECT_EQ(plattform->soundsPlayed.back(), "FRAGE.WAV");
    EXPECT_FALSE(f().imgNaechsterLevel->isVisible());
    EXPECT_TRUE(f().cmdSchalt[1]->isVisible());
    EXPECT_TRUE(f().mnuTupfen[2]->isEnabled());
    EXPECT_EQ(f().spiel().Punkte(), 4);

    naechstesFeld(ohnePaar());
    // Answer 1 discards the game and deals level 1 with 0 points and no message.
    dialoge.antworte(1);
    klick(f().lblNeu);
    EXPECT_EQ(f().spiel().Level(), 1);
    EXPECT_EQ(punkte(), "     0");
    EXPECT_TRUE(f().lblMeldung->text().isEmpty());
}

TEST_F(TupfenTest, QuitAsksEveryTimeWithTheChimes)
{
    starten();
    // Quitting asks each time and plays the chimes. Answer 2 keeps the window, and answer 1
    // through the menu ends the program.
    dialoge.antworte(2);
    klick(f().lblEnde);
    EXPECT_EQ(plattform->soundsPlayed.back(), "CHIMES.WAV");
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "\r\nSind Sie sicher,\r\ndass Sie das Spiel beenden möchten?\"");
    EXPECT_TRUE(f().isVisible());
    dialoge.antworte(1);
    f().mnuTupfen[4]->trigger();
    EXPECT_TRUE(u->beendet());
}

TEST_F(TupfenTest, InformationManualAndBestPlayers)
{
    starten();
    // Help opens the manual from the program folder after a sound.
    std::ofstream(programm.file("tupfenfeld.pdf")) << "%PDF";
    klick(f().lblHilfe);
    EXPECT_EQ(plattform->soundsPlayed.back(), "ding.wav");
    EXPECT_EQ(plattform->documentsOpened,
              std::vector<std::string>{programm.file("tupfenfeld.pdf")});

    dialoge.bestaetige();
    // The information message and the best-players window open at their own horizontal offsets.
    // The best-players window is shown without name entry.
    f().mnuInfo[2]->trigger();
    EXPECT_EQ(dialoge.gezeigt.back().platz.dxTwips, -200);
    EXPECT_EQ(dialoge.gezeigt.back().oben.rfind("Programmierung:", 0), 0u);

    dialoge.schliesseBeste();
    f().mnuInfo[4]->trigger();
    EXPECT_EQ(dialoge.gezeigt.back().art, Art::Beste);
    EXPECT_FALSE(dialoge.gezeigt.back().eintragen);
    EXPECT_EQ(dialoge.gezeigt.back().platz.dxTwips, -500);
}

TEST_F(TupfenTest, SoundMenuSwitchesTheGamesSounds)
{
    starten();
    // With sounds switched off, starting a game and playing its move produce no sound at all.
    f().mnuSoundaus->trigger();
    EXPECT_FALSE(f().mnuSoundan->isChecked());
    naechstesFeld(einZug());
    plattform->soundsPlayed.clear();
    klick(f().lblNeu);
    dialoge.bestaetige();
    zug(1);
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

} // namespace
