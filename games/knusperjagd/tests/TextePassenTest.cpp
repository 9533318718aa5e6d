// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "FresslingFixture.h"

#include "knusperjagd/ui/Texte.h"
#include "knusperjagd/ui/frmTasten.h"
#include "shell/testing/AbgeschnitteneTexte.h"

namespace knusperjagd::test {
namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;

// Collects the cut texts of several states into one list, so that a single comparison with an
// empty list at the end covers them all.
class TextePassenTest : public FresslingFixture {
protected:
    // The main window's cut texts, named with the state they were seen in.
    void pruefen(const char* zustand) { shell::sammleAbgeschnitteneTexte(cut, &f(), zustand); }
    Texte cut;
};

TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    std::filesystem::create_directories(datenOrdner());
    // A best list of five names with six-digit scores, CRLF-separated; the hiscore label checked
    // after the game carries the last of them.
    std::ofstream(besteDatei(), std::ios::binary)
        << "A\r\nB\r\nC\r\nD\r\nE\r\n999999\r\n999998\r\n999997\r\n999996\r\n999995\r\n";
    // Dialog texts are measured as well; their cut texts collect in dialoge.abgeschnitten, which
    // must stay empty.
    dialoge.texteMessen = true;
    starten();
    pruefen("start");
    f().imgSpielerAuswahl_Click(1);
    taste(Qt::Key_S);
    f().tmrReady_Timer();
    ASSERT_EQ(f().lblReady->text(), "Mach Dich bereit!");
    ASSERT_TRUE(f().lblReady->isVisibleTo(&f()));
    ASSERT_EQ(f().lblPlayer->text(), "Spieler 1");
    // Yellow Tahoma 15.75 points, not bold.
    EXPECT_EQ(f().lblReady->font().family(), "Tahoma");
    // 15.75 points at 96 dpi is 15.75*96/72 = 21 pixels.
    EXPECT_EQ(f().lblReady->font().pixelSize(), 21);
    EXPECT_FALSE(f().lblReady->font().bold());
    pruefen("ready");
    taste(Qt::Key_P);
    // Between the two P presses the pause texts are up.
    pruefen("pause");
    taste(Qt::Key_P);
    bereitphase();
    pruefen("playing");
    // The game is played to its end so the game-over texts get measured.
    bisSpielende();
    ASSERT_FALSE(spiel().spielAktiv());
    EXPECT_EQ(f().lblHiscore->text(), "999995");
    pruefen("game over");
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
}

TEST_F(TextePassenTest, KeyHelpMessagesAndShellWindowsShowTheirTextsWhole)
{
    starten();
    frmTasten tasten(*u, &f());
    tasten.show();
    EXPECT_EQ(shell::abgeschnitteneTexte(&tasten), Texte{});
    // The message has a top and a bottom text and an empty third part.
    dialoge.messen(*u, Art::Meldung, {texte::KeinPdfOben, texte::KeinPdfUnten, {}});
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
    EXPECT_EQ(shellFensterAbgeschnitten("knusperjagd"), Texte{});
}

} // namespace
} // namespace knusperjagd::test
