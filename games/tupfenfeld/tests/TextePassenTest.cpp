// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "tupfenfeld/tests/TupfenFixture.h"

#include "shell/testing/AbgeschnitteneTexte.h"
#include "tupfenfeld/ui/Texte.h"

using namespace tupfenfeld;
using namespace tupfenfeld::test;

namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;
using TextePassenTest = TupfenFixture;

// Turns on text measuring and gathers cut texts in four states: start, the largest preview, a
// single stone and the level end.
TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    Texte cut;
    dialoge.texteMessen = true;
    starten();
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    // One colour everywhere except the last cell gives a 139-stone group, hence 139*139=19321
    // points, the longest score text.
    std::array<int, Zellen> fast = einfarbig();
    fast[Zellen - 1] = 2;
    naechstesFeld(fast);
    klick(f().lblNeu);
    zeige(57);
    ASSERT_EQ(f().lblSumme->text().toStdString(), "Dieser Spielzug ergibt 19321 Punkte!");
    shell::sammleAbgeschnitteneTexte(cut, &f(), "the largest preview");
    zeige(Zellen - 1);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "one stone");
    // A one-move field behind a confirmed new-game question. The single move at cell 1 ends the
    // level.
    naechstesFeld(einZug());
    dialoge.antworte(1);
    klick(f().lblNeu);
    dialoge.bestaetige();
    zug(1);
    ASSERT_EQ(f().lblMeldung->text(),
              QStringLiteral("Klicken Sie auf \n»Nächster Level« oder »Wiederholen«."));
    shell::sammleAbgeschnitteneTexte(cut, &f(), "level end");
    // Nothing was cut. Exactly two dialogs appeared, the new-game question and the confirmed
    // message, and neither cut its text.
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
}

// Measures every message and question directly through dialoge.messen rather than by playing into
// each one.
TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    starten();
    const std::string kein = texte::KeinZugOben;
    const std::string nicht = texte::WiederholenNichtMoeglich;
    const std::pair<std::string, std::string> meldungen[] = {
        {texte::BonusOben, texte::BonusUnten},
        {kein + texte::FelderBelegtVor + "139" + texte::FelderBelegtNach, texte::KeinZugUnten},
        {kein + texte::EinFeldBelegt, texte::KeinZugUnten},
        {texte::SchreibFehlerOben, nicht},
        {texte::DateiFehltOben, nicht},
        {texte::LeseFehlerOben, nicht},
        {texte::InfoOben, texte::InfoUnten},
    };
    for (const auto& [oben, unten] : meldungen) {
        dialoge.messen(*u, Art::Meldung, {oben, unten, {}});
    }
    dialoge.messen(*u, Art::Frage, {texte::SpielEndeOben, texte::SpielEndeUnten, {}});
    dialoge.messen(*u, Art::Frage, {texte::BeendenOben, texte::BeendenUnten, {}});
    dialoge.messen(*u, Art::Frage, {texte::NeuesSpielOben, texte::NeuesSpielUnten, {}});
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
    // The shell's own windows for the tupfenfeld profile are checked the same way.
    EXPECT_EQ(shellFensterAbgeschnitten("tupfenfeld"), Texte{});
}

} // namespace
