// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "wurfkaskade/tests/SpielFeldFixture.h"

#include "shell/testing/AbgeschnitteneTexte.h"
#include "wurfkaskade/ui/Texte.h"

using namespace wurfkaskade;
using namespace wurfkaskade::test;

namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;
using TextePassenTest = SpielFeldFixture;

// Plays a whole game by clicks and, at each state where the texts change, collects every label
// whose text is cut off. The game ends on 1050 + 19 × 2000 = 39050 points, which beats the lowest
// best-list entry.
TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    const std::vector<int> strasse{1, 2, 3, 4, 5};
    Texte cut;
    // The dialogs also measure their texts; any cut text is reported in abgeschnitten.
    dialoge.texteMessen = true;
    frmSpielFeld& f = starte();
    shell::sammleAbgeschnitteneTexte(cut, &f, "start");
    klick(f.lblStart);
    shell::sammleAbgeschnitteneTexte(cut, &f, "first attempt");
    wirf({1, 1, 1, 5, 2});
    shell::sammleAbgeschnitteneTexte(cut, &f, "first throw");
    wirf({1, 1, 1, 5, 2});
    wirf({1, 1, 1, 5, 2});
    shell::sammleAbgeschnitteneTexte(cut, &f, "third throw");
    // Each cmdGenug click takes the points and opens the next attempt. Before the twentieth
    // attempt's throw, the last-attempt note is checked and measured.
    for (int versuch = 1; versuch < VersucheJeSpiel; ++versuch) {
        klick(f.cmdGenug);
        if (versuch + 1 == VersucheJeSpiel) {
            ASSERT_EQ(text(f.lblAuswahl), "Viel Erfolg beim letzten Versuch.");
            shell::sammleAbgeschnitteneTexte(cut, &f, "last attempt");
        }
        wirf(strasse);
    }
    // An answer and a name are queued for the dialogs that the final take opens; exactly two are
    // expected.
    dialoge.antworte(1);
    dialoge.tippeName("Anna");
    klick(f.cmdGenug);
    shell::sammleAbgeschnitteneTexte(cut, &f, "game over");
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
}

// Measures each question and message text pair directly, then the shell's windows for this
// program.
TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    starte();
    dialoge.messen(*u, Art::Frage, {texte::NeuesSpielOben, texte::NeuesSpielUnten, {}});
    dialoge.messen(*u, Art::Frage, {texte::BeendenOben, texte::BeendenUnten, {}});
    dialoge.messen(*u, Art::Meldung, {texte::KeinBetrachterOben, texte::KeinBetrachterUnten, {}});
    dialoge.messen(*u, Art::Meldung, {texte::InfoOben, texte::InfoUnten, {}});
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
    EXPECT_EQ(shellFensterAbgeschnitten("Wurfkaskade"), Texte{});
}

} // namespace
