// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "SpielfeldFixture.h"

#include "augenspitz/ui/Texte.h"
#include "shell/testing/AbgeschnitteneTexte.h"

using namespace augenspitz;
using namespace augenspitz::testing_support;

namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;
using TextePassenTest = SpielfeldFixture;

TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    Texte cut;
    beobachtet.texteMessen = true;
    starten();
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    klick(f().imgNeu);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "new game");
    wirf(1);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "a throw");
    klick(f().imgAuswahl[0]);
    f().timComputerDrehe_Timer();
    shell::sammleAbgeschnitteneTexte(cut, &f(), "a computer throws");
    klick(f().imgNeu);
    erspielen({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    ASSERT_EQ(f().lblGewonnen->text(), "Marlene beginnt die neue Spielrunde");
    shell::sammleAbgeschnitteneTexte(cut, &f(), "Marlene begins");
    spieleRunde(gewinnZahlen(3));
    ASSERT_EQ(f().lblGewonnen->text(), "Marlene hat mit 666 gewonnen!");
    shell::sammleAbgeschnitteneTexte(cut, &f(), "Marlene won");
    beobachtet.bestaetige();
    beobachtet.bestaetige();
    beobachtet.antworte(2);
    spieleRunde(gewinnZahlen(3));
    ASSERT_TRUE(u->beendet());
    shell::sammleAbgeschnitteneTexte(cut, &f(), "game over");
    EXPECT_EQ(cut, Texte{});
    EXPECT_FALSE(beobachtet.gezeigt.empty());
    EXPECT_EQ(beobachtet.abgeschnitten, Texte{});
}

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
