// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "FensterFixture.h"

#include "kartenberg/ui/Texte.h"
#include "shell/testing/AbgeschnitteneTexte.h"

#include <QAction>

using namespace kartenberg;
using namespace kartenberg::test;
using R = cards::Rank;

namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;
using TextePassenTest = FensterFixture;

// Walks the main window through start, deal, a selection, a pair that is not 13, a pair removed,
// and a win. At each step it collects every label whose text is cut off. In the end no label may
// be cut, exactly one dialog may have been shown, and its texts must fit too.
TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    Texte cut;
    dialoge.texteMessen = true;
    starten();
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    // A triangle that can be cleared with a Kreuz King, so the game can be won within the test.
    geben(raeumbaresDreieck(kreuz(R::Koenig)));
    shell::sammleAbgeschnitteneTexte(cut, &f(), "dealt");
    klickPlatz(22);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "a card marked");
    klickPlatz(24);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "not thirteen");
    klickPlatz(23);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "a pair laid off");
    raeumen();
    // The answer is given ahead of time, so the win question raised by the next click returns at
    // once.
    dialoge.antworte(1);
    klickPlatz(1);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "won");
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
}

// The largest counts, 99999 each, must still fit the statistics window.
TEST_F(TextePassenTest, TheStatisticsWindowShowsTheLargestCountsWhole)
{
    starten();
    f().statistikUebernehmen({99999, 99999});
    auto* fenster = statistikOeffnen();
    ASSERT_NE(fenster, nullptr);
    // Lets the window's pending events run before its labels are measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(shell::abgeschnitteneTexte(fenster), Texte{});
}

// Measures every message and every question text pair in its dialog kind, then the shell's own
// windows for this game.
TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    starten();
    const std::pair<const char*, const char*> meldungen[] = {
        {texte::LesenFehlerOben, texte::LesenFehlerUnten},
        {texte::SchreibenFehlerOben, texte::SchreibenFehlerUnten},
        {texte::InfoOben, texte::InfoUnten},
    };
    for (const auto& [oben, unten] : meldungen) {
        dialoge.messen(*u, Art::Meldung, {oben, unten, {}});
    }
    const std::pair<const char*, const char*> fragen[] = {
        {texte::NeuesSpielOben, texte::NeuesSpielUnten},
        {texte::BeendenOben, texte::BeendenUnten},
        {texte::GewonnenOben, texte::NochEinSpielUnten},
        {texte::VerlorenOben, texte::NochEinSpielUnten},
    };
    for (const auto& [oben, unten] : fragen) {
        dialoge.messen(*u, Art::Frage, {oben, unten, {}});
    }
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
    EXPECT_EQ(shellFensterAbgeschnitten("Kartenberg"), Texte{});
}

} // namespace
