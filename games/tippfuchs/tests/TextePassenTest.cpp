// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "tippfuchs/tests/SpielfeldFixture.h"

#include "shell/testing/AbgeschnitteneTexte.h"
#include "tippfuchs/ui/Texte.h"

using namespace tippfuchs;
using namespace tippfuchs::test;

namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;
using TextePassenTest = SpielfeldFixture;

// With texteMessen set, each dialog shown records its cut texts in abgeschnitten, while the window
// itself is checked in five states.
TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    Texte cut;
    dialoge.texteMessen = true;
    ASSERT_TRUE(starten(500));
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    rate("999");
    shell::sammleAbgeschnitteneTexte(cut, &f(), "smaller");
    rate("100");
    shell::sammleAbgeschnitteneTexte(cut, &f(), "greater");
    klick(f().cmdZahl[4]);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "typing");
    klick(f().cmdKorrektur);
    // 999, 100 and twelve misses make fourteen tries, so the hit at 500 is the fifteenth. The
    // no-place message is confirmed and the new-game question is answered with 2.
    verfehle(12);
    dialoge.bestaetige();
    dialoge.antworte(2);
    rate("500");
    ASSERT_EQ(f().lblMeldung->text(), QStringLiteral("Richtig\r\n500\r\nist gesuchte Zahl !"));
    shell::sammleAbgeschnitteneTexte(cut, &f(), "hit");
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
}

TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    ASSERT_TRUE(starten(500));
    // The three fixed dialogs are measured directly, without playing the game up to them.
    dialoge.messen(*u, Art::Frage, {texte::SpielEndeOben, texte::SpielEndeUnten, {}});
    dialoge.messen(*u, Art::Frage, {texte::BeendenOben, texte::BeendenUnten, {}});
    dialoge.messen(*u, Art::Meldung, {texte::InfoOben, texte::InfoUnten, {}});
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
    EXPECT_EQ(shellFensterAbgeschnitten("Tippfuchs"), Texte{});
}

} // namespace
