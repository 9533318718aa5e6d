// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "ziffernhof/tests/ZiffernhofFixture.h"

#include "shell/testing/AbgeschnitteneTexte.h"
#include "ziffernhof/ui/Texte.h"

#include <string>
#include <utility>
#include <vector>

using namespace ziffernhof;
using test::kLoesung;
using Art = shell::ScriptedDialoge::Art;

namespace {

using TextePassenTest = test::ZiffernhofFixture;

TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    // Collects the texts cut off in the main window's labels at four states: start, eight open,
    // none open and solved.
    std::vector<std::string> cut;
    dialoge.texteMessen = true;
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    raetsel({0, 1, 2, 3, 5, 6, 10, 15});
    // The fifth count picture chooses 8, matching the eight scripted open cells.
    klick(f().imgZahl[4]);
    ASSERT_EQ(f().lblMeldungen->text(), QStringLiteral("Es sind noch 8 Zahlen offen."));
    shell::sammleAbgeschnitteneTexte(cut, &f(), "eight open");
    for (int c : {0, 1, 2, 3, 5, 6, 10, 15}) {
        tippe(c, kLoesung[static_cast<std::size_t>(c)]);
    }
    shell::sammleAbgeschnitteneTexte(cut, &f(), "none open");
    dialoge.bestaetige();
    klick(f().lblProbe);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "solved");
    EXPECT_EQ(cut, std::vector<std::string>{});
    // Only one dialog may appear, the congratulation after the check button, and its texts must
    // fit too.
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.abgeschnitten, std::vector<std::string>{});
}

// Measures every question and message window with its widest numbers, 8 cells and 99999 seconds,
// and then the shell's own windows for this game.
TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    // Every notice in words, with the longest numbers it can show.
    const std::pair<std::string, std::string> fragen[] = {
        {texte::NeuesSpielOben, texte::NeuesSpielUnten},
        {texte::AnzahlOben(8), texte::AnzahlUnten(8)},
        {texte::BeendenOben, texte::BeendenUnten}};
    const std::pair<std::string, std::string> meldungen[] = {
        {texte::WaehleAnzahlOben, texte::WaehleAnzahlUnten},
        {texte::KeinePruefungOben, texte::NichtEingegeben(8)},
        {texte::FalschOben(1), texte::FalschUnten(1)},
        {texte::FalschOben(8), texte::FalschUnten(8)},
        {texte::GratulationOben, texte::Geloest(99999)}};
    for (const auto& [oben, unten] : fragen) {
        dialoge.messen(*u, Art::Frage, {oben, unten, {}});
    }
    for (const auto& [oben, unten] : meldungen) {
        dialoge.messen(*u, Art::Meldung, {oben, unten, {}});
    }
    dialoge.messen(*u, Art::Meldung, {texte::InfoOben, texte::InfoUnten, {}});
    EXPECT_EQ(dialoge.abgeschnitten, std::vector<std::string>{});
    EXPECT_EQ(shellFensterAbgeschnitten("ziffernhof"), std::vector<std::string>{});
}

} // namespace
