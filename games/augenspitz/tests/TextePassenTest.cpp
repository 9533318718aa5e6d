// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "SpielfeldFixture.h"

#include "augenspitz/ui/Texte.h"
#include "shell/testing/AbgeschnitteneTexte.h"

using namespace augenspitz;
using namespace augenspitz::test;

namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;
using TextePassenTest = SpielfeldFixture;

// Walks the main window through start, a new game, every throw and computer spin, a won round, the
// round Marlene begins and the end of the game, collecting any cut-off label text at each step.
TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    Texte cut;
    // With texteMessen on, the texts of the observed windows are checked too and collected in
    // abgeschnitten.
    beobachtet.texteMessen = true;
    starten();
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    klick(f().imgNeu);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "new game");
    // The user's 666 against 111 from every computer player, looked at on the way.
    for (std::size_t zug = 0; zug < 3; ++zug) {
        wirf(6);
        shell::sammleAbgeschnitteneTexte(cut, &f(), "a throw");
        if (zug < 2) {
            klick(f().imgAuswahl[3 - zug]);
        }
        for (int c = 0; c < 3; ++c) {
            f().timComputerDrehe_Timer();
            shell::sammleAbgeschnitteneTexte(cut, &f(), "a computer throws");
            computer(1);
        }
    }
    ASSERT_EQ(f().lblGewonnen->text(), "Spieler hat mit 666 gewonnen!");
    shell::sammleAbgeschnitteneTexte(cut, &f(), "round won");
    // Ten more rounds won by Marlene make her begin the next one.
    erspielen({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    ASSERT_EQ(f().lblGewonnen->text(), "Marlene beginnt die neue Spielrunde");
    shell::sammleAbgeschnitteneTexte(cut, &f(), "Marlene begins");
    // Three windows come as the game ends: two confirmed and one answered with 2.
    beobachtet.bestaetige();
    beobachtet.bestaetige();
    beobachtet.antworte(2);
    spieleRunde(gewinnZahlen(3));
    ASSERT_TRUE(u->beendet());
    shell::sammleAbgeschnitteneTexte(cut, &f(), "game over");
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(beobachtet.gezeigt.size(), 3u);
    EXPECT_EQ(beobachtet.abgeschnitten, Texte{});
}

// Measures each message and question text in the kind of window it opens in, then the shell's own
// windows for this game.
TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    starten();
    const std::string oben = texte::SpielBeendetOben;
    const Texte cut = [&] {
        beobachtet.messen(
            *u, Art::Meldung,
            {oben + "Marlene" + texte::KeinGuthabenComputer, texte::SpielendeUnten, {}});
        beobachtet.messen(*u, Art::Meldung,
                          {oben + texte::KeinGuthabenSpieler, texte::SpielendeUnten, {}});
        beobachtet.messen(*u, Art::Frage, {texte::BeendenOben, texte::BeendenUnten, {}});
        beobachtet.messen(*u, Art::Frage, {texte::NeuesSpielOben, texte::NeuesSpielUnten, {}});
        beobachtet.messen(*u, Art::Meldung, {texte::InfoOben, texte::InfoUnten, {}});
        return beobachtet.abgeschnitten;
    }();
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(shellFensterAbgeschnitten("augenspitz"), Texte{});
}

} // namespace
