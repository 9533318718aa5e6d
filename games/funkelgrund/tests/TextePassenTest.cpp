// Every text of the game's windows shows whole in its label, in the faces the windows name.
#include "funkelgrund/tests/SpielfeldFixture.h"

#include "funkelgrund/rules/Texte.h"
#include "funkelgrund/ui/Texte.h"
#include "funkelgrund/ui/frmOptionen.h"
#include "shell/testing/AbgeschnitteneTexte.h"

using namespace funkelgrund;
using namespace funkelgrund::test;

namespace {

using Art = shell::ScriptedDialoge::Art;
using Texte = std::vector<std::string>;
using TextePassenTest = SpielfeldFixture;

// Walks the main window through start, new game, a retry after two misses, and a solved level. In
// each state it collects every label whose text does not fit. The scripted dialogs also measure
// each message shown along the way.
TEST_F(TextePassenTest, TheMainWindowShowsEveryTextWholeInEveryState)
{
    Texte cut;
    dialoge.texteMessen = true;
    starten();
    shell::sammleAbgeschnitteneTexte(cut, &f(), "start");
    klick(f().imgNeuesSpiel);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "new game");
    // Two misses in a row bring up the retry text; the ASSERT stops the test if the board deals
    // otherwise.
    zelle(bedeckt(false));
    zelle(bedeckt(false));
    ASSERT_EQ(f().lblModus->text().toStdString(), texte::KlickWiederholen);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "retry");
    klick(f().cmdWiederholen);
    loesen();
    ASSERT_EQ(f().lblModus->text().toStdString(), texte::KlickNaechster);
    shell::sammleAbgeschnitteneTexte(cut, &f(), "level solved");
    EXPECT_EQ(cut, Texte{});
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
}

// Mode 3 is preselected and the apply callback is ignored; the window is shown so its labels have
// their real geometry before they are measured.
TEST_F(TextePassenTest, TheSettingsWindowShowsItsTextsWhole)
{
    starten();
    frmOptionen optionen(*u, 3, &f(), [](int, int) {});
    optionen.show();
    EXPECT_EQ(shell::abgeschnitteneTexte(&optionen), Texte{});
}

// Each message and question is measured with long inserted values: a long file name, error number
// 13, six-digit points, level 40 and mode Experte. The shell's own windows are checked last.
TEST_F(TextePassenTest, MessagesQuestionsAndShellWindowsShowTheirTextsWhole)
{
    starten();
    // FehlernummerUnten is followed directly by the number, so this reads as the lower text of a
    // read or write error.
    const std::string fehler = std::string(texte::FehlernummerUnten) + "13";
    const std::pair<std::string, std::string> meldungen[] = {
        {texte::SpielEndeOben, texte::SpielEndeUnten},
        {texte::DankOben, texte::DankUnten},
        {texte::InfoOben, texte::InfoUnten},
        {std::string(texte::KeineSpieledateiOben1) + "spielstand_vom_montag.fgl" +
             texte::KeineSpieledateiOben2,
         texte::KeineSpieledateiUnten},
        {texte::LeseFehlerOben, fehler},
        {texte::SchreibFehlerOben, fehler},
        {texte::KeinNameOben, texte::KeinNameUnten},
        {texte::KeineSoundkarteOben, texte::KeineSoundkarteUnten},
    };
    for (const auto& [oben, unten] : meldungen) {
        // Messages are measured as single-button windows, and the questions below as Ja/Nein
        // windows.
        dialoge.messen(*u, Art::Meldung, {oben, unten, {}});
    }
    const std::pair<std::string, std::string> fragen[] = {
        {texte::NeuesSpielOben, texte::NeuesSpielUnten},
        {texte::BeendenOben, texte::BeendenUnten},
        {texte::EinstellungenOben1 + std::string("123456") + texte::EinstellungenOben2,
         texte::EinstellungenUnten},
        {"Im Ordner /home/spieler/.local/share/lorvintabeck" +
             std::string(texte::KeinSpielstandOben2),
         texte::KeinSpielstandUnten},
        {"Spielstart in Level:  40\r\nSpielmodus:  Experte\r\nPunkte:  123456", texte::LadenUnten},
        {texte::AuswahlOben + std::string("Spielstart in Level:  26\r\nSpielmodus:  Experte"),
         texte::AuswahlUnten},
    };
    for (const auto& [oben, unten] : fragen) {
        dialoge.messen(*u, Art::Frage, {oben, unten, {}});
    }
    EXPECT_EQ(dialoge.abgeschnitten, Texte{});
    EXPECT_EQ(shellFensterAbgeschnitten("funkelgrund"), Texte{});
}

} // namespace
