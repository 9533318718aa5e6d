// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "GevierttanzFixture.h"

#include "gevierttanz/ui/Texte.h"
#include "shell/testing/AbgeschnitteneTexte.h"

#include <QCoreApplication>

using namespace gevierttanz;
using namespace gevierttanz::test;

namespace {

class TextePassenTest : public GevierttanzFixture {
protected:
    void SetUp() override
    {
        GevierttanzFixture::SetUp();
        // Each test starts from a started game, so the main window exists before any text is
        // measured.
        starten();
    }
};

TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    std::vector<std::string> cut;
    // Dialog texts shown during the run are measured too, and any that do not fit are collected in
    // dialoge.abgeschnitten.
    dialoge.texteMessen = true;
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    geben(aufgehend());
    shell::sammleAbgeschnitteneTexte(cut, &f(), "dealt");
    dialoge.bestaetige();
    ausspielen();
    shell::sammleAbgeschnitteneTexte(cut, &f(), "won");
    // Counts of 99999 give the statistics window its widest numbers, so its labels are measured at
    // their most crowded.
    f().statistikUebernehmen({99999, 99999});
    auto* statistik = statistikOeffnen();
    ASSERT_NE(statistik, nullptr);
    // Lets the new statistics window lay itself out before its labels are measured.
    QCoreApplication::processEvents();
    shell::sammleAbgeschnitteneTexte(cut, statistik, "statistics");
    EXPECT_EQ(cut, std::vector<std::string>{});
    // Only one dialog is expected across the whole run.
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.abgeschnitten, std::vector<std::string>{});
}

TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    using Art = shell::ScriptedDialoge::Art;
    // The message pairs are measured as plain messages; the new-game question is measured as a
    // question below.
    const std::pair<const char*, const char*> meldungen[] = {
        {texte::GewonnenOben, texte::GewonnenUnten},
        {texte::VerlorenOben, texte::VerlorenUnten},
        {texte::LesenFehlerOben, texte::LesenFehlerUnten},
        {texte::SchreibenFehlerOben, texte::SchreibenFehlerUnten},
        {texte::InfoOben, texte::InfoUnten},
    };
    for (const auto& [oben, unten] : meldungen) {
        dialoge.messen(*u, Art::Meldung, {oben, unten, {}});
    }
    dialoge.messen(*u, Art::Frage, {texte::NeuesSpielOben, texte::NeuesSpielUnten, {}});
    EXPECT_EQ(dialoge.abgeschnitten, std::vector<std::string>{});
    // The shell's windows for this game name must cut no text either.
    EXPECT_EQ(shellFensterAbgeschnitten("Gevierttanz"), std::vector<std::string>{});
}

} // namespace
