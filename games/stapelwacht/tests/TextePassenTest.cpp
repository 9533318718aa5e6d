// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "stapelwacht/tests/SpielfeldFixture.h"

#include "shell/testing/AbgeschnitteneTexte.h"
#include "stapelwacht/ui/Texte.h"

using namespace stapelwacht;
using namespace stapelwacht::test;

namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;
using TextePassenTest = SpielfeldFixture;

// Walks the main window from start through a dealt round to a level end, adding to cut the texts
// that do not fit their labels in each state, and finally opens an info window through the menu.
TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    Texte cut;
    // With measuring on, the scripted dialogs record the texts cut off in every dialog they show,
    // so the info window opened at the end is checked too.
    dialoge.texteMessen = true;
    ASSERT_TRUE(starten());
    // Label3 is visible only while place 0 shows the shadow, so it must be checked before the
    // deal, which hides it.
    ASSERT_TRUE(f().Label3->isVisibleTo(&f()));
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    // Eleven cards, as for every deal: the bottom row first, the open card last.
    geben({karte(8, 0), karte(9, 0), karte(4, 0), karte(4, 1), karte(4, 2), karte(4, 3),
           karte(12, 0), karte(12, 1), karte(12, 2), karte(12, 3), karte(7, 0)});
    shell::sammleAbgeschnitteneTexte(cut, &f(), "dealt");
    // The level end's texts, each in the label it goes to.
    f().lblInfo1->setText(QString::fromUtf8(texte::KlickenSieAuf));
    f().lblInfo2->setText(QString::fromUtf8(texte::Gratulation));
    ASSERT_TRUE(f().lblInfo1->isVisibleTo(&f()) && f().lblInfo2->isVisibleTo(&f()));
    shell::sammleAbgeschnitteneTexte(cut, &f(), "level end");
    dialoge.bestaetige();
    // mnuInfo is used from index 1, so this is its second entry; exactly one dialog must appear.
    f().mnuInfo[2]->trigger();
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
}

// Each message and question is measured as its upper and lower text pair in the dialog of its
// kind, then the shell's own windows under the game's name.
TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    ASSERT_TRUE(starten());
    const std::pair<const char*, const char*> meldungen[] = {
        {texte::RundeVerlorenOben, texte::RundeVerlorenUnten},
        {texte::KartenbilderGesperrtOben, texte::KartenbilderGesperrtUnten},
        {texte::IniFehlerOben, texte::IniFehlerUnten},
        {texte::InfoOben, texte::InfoUnten},
    };
    for (const auto& [oben, unten] : meldungen) {
        dialoge.messen(*u, Art::Meldung, {oben, unten, {}});
    }
    const std::pair<const char*, const char*> fragen[] = {
        {texte::TalonFrageOben, texte::TalonFrageUnten},
        {texte::NeuesSpielOben, texte::NeuesSpielUnten},
        {texte::BeendenOben, texte::BeendenUnten},
        {texte::SpielEndeOben, texte::SpielEndeUnten},
    };
    for (const auto& [oben, unten] : fragen) {
        dialoge.messen(*u, Art::Frage, {oben, unten, {}});
    }
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
    EXPECT_EQ(shellFensterAbgeschnitten("Stapelwacht"), Texte{});
}

} // namespace
