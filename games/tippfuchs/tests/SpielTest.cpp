// The secret number, the keypad and the answers to the guesses.
#include "SpielFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace tippfuchs;

namespace {

// This empty subclass only gives these tests their suite name.
class SpielTest : public SpielFixture {};

using Stellen3 = std::array<int, 3>;

// A display's places as the window shows them, leftmost first, blanks as ' '.
std::string zeigt(std::optional<std::int32_t> zahl, int stellen)
{
    // Without a value every place is blank. ziffernFuer lists places starting with the units, so
    // place i is written at position stellen - 1 - i. For example, 900 in four places gives "
    // 900", and 1000 in three places gives "   " because of the overflow rule.
    std::string text(static_cast<std::size_t>(stellen), ' ');
    if (!zahl) {
        return text;
    }
    const std::vector<int> z = shell::ziffernFuer(*zahl, stellen, AnzeigeRegel);
    for (int i = 0; i < stellen; ++i) {
        const int d = z[static_cast<std::size_t>(i)];
        text[static_cast<std::size_t>(stellen - 1 - i)] =
            d == Leer ? ' ' : static_cast<char>('0' + d);
    }
    return text;
}

// A fresh game has its arrow on place 2, shows 0 tries, and shows the upper row as 1000 in four
// places.
TEST_F(SpielTest, AGameBeginsWithAnEmptyKeypadAndTheRowsAt1000And0)
{
    starte(500);
    EXPECT_EQ(spiel.GesuchteZahl(), 500);
    EXPECT_FALSE(a().cmdZahl[0]);
    EXPECT_TRUE(a().cmdZahl[1] && a().cmdZahl[9]);
    EXPECT_FALSE(a().cmdKorrektur);
    EXPECT_FALSE(a().cmdGesucht);
    EXPECT_EQ(a().imgPfeil, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(zeigt(a().imgVersuch, 3), "  0");
    EXPECT_EQ(zeigt(a().imgKleiner, 4), "1000");
    EXPECT_EQ(zeigt(a().imgGroesser, 3), "  0");
    EXPECT_EQ(a().lblMeldung, "Gib eine Zahl zwischen »1« und »999« ein!");
    EXPECT_EQ(a().lblKlein, "Nutze die »Eingabehilfe«.");
}

// A leading zero is refused and leaves the counter at 0. After a 1, zero is accepted and the entry
// reads 1 then 0.
TEST_F(SpielTest, ZeroOnlyAfterAFirstDigit)
{
    starte(500);
    EXPECT_FALSE(spiel.ZahlKlicken(0).angenommen);
    EXPECT_EQ(spiel.EingabeZaehler(), 0);
    EXPECT_EQ(a().imgDiggi, (Stellen3{Leer, Leer, Leer}));
    EXPECT_TRUE(spiel.ZahlKlicken(1).angenommen);
    EXPECT_TRUE(a().cmdZahl[0]);
    EXPECT_TRUE(a().cmdKorrektur);
    EXPECT_TRUE(a().cmdGesucht);
    EXPECT_EQ(a().imgPfeil, (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(spiel.ZahlKlicken(0).angenommen);
    EXPECT_EQ(a().imgDiggi, (Stellen3{Leer, 0, 1}));
    EXPECT_EQ(a().imgPfeil, (std::array<bool, 3>{true, false, false}));
}

// After three digits every key is refused and the counter stays at 3, while Korrektur and Gesucht
// stay on.
TEST_F(SpielTest, TheKeypadLocksAfterThreeDigits)
{
    starte(500);
    tippe("123");
    EXPECT_EQ(a().imgDiggi, (Stellen3{3, 2, 1}));
    EXPECT_EQ(a().imgPfeil, (std::array<bool, 3>{false, false, false}));
    for (int d = 0; d <= 9; ++d) {
        EXPECT_FALSE(spiel.ZahlKlicken(d).angenommen) << d;
    }
    EXPECT_EQ(spiel.EingabeZaehler(), 3);
    EXPECT_EQ(a().imgDiggi, (Stellen3{3, 2, 1}));
    EXPECT_TRUE(a().cmdKorrektur);
    EXPECT_TRUE(a().cmdGesucht);
}

// The first digit cleared both texts, and Korrektur does not bring back the hint texts. Gesucht is
// then refused, so there is no sound and no try is counted.
TEST_F(SpielTest, KorrekturEmptiesTheEntryAndLeavesTheTextsEmpty)
{
    starte(500);
    tippe("45");
    EXPECT_TRUE(spiel.EingabeLoeschen().angenommen);
    EXPECT_EQ(spiel.EingabeZaehler(), 0);
    EXPECT_EQ(a().imgDiggi, (Stellen3{Leer, Leer, Leer}));
    EXPECT_EQ(a().imgPfeil, (std::array<bool, 3>{false, false, true}));
    EXPECT_FALSE(a().cmdZahl[0]);
    EXPECT_FALSE(a().cmdKorrektur);
    EXPECT_FALSE(a().cmdGesucht);
    EXPECT_TRUE(a().lblMeldung.empty());
    EXPECT_TRUE(a().lblKlein.empty());
    EXPECT_TRUE(spiel.GesuchtKlicken().sounds.empty()) << "nothing to submit";
    EXPECT_EQ(spiel.Punktestand(), 0);
}

// One row of the table: the keys typed and the hint expected.
struct Eingabe {
    const char* tasten;
    const char* hinweis;
};

class EingabeTabelle : public SpielTest, public ::testing::WithParamInterface<Eingabe> {};

// With the secret at 500, "7" gives "größer 7 ." and "501" gives "kleiner 501 .".
TEST_P(EingabeTabelle, TheFirstDigitIsTheMostSignificant)
{
    starte(500);
    const Ergebnis e = rate(GetParam().tasten);
    EXPECT_EQ(e.sounds, std::vector<shell::Klang>{shell::Klang::Blip});
    EXPECT_EQ(a().lblKlein, GetParam().hinweis);
}

// The table covers one, two and three digits, including inner and trailing zeros.
INSTANTIATE_TEST_SUITE_P(Tasten, EingabeTabelle,
                         ::testing::Values(Eingabe{"7", "größer 7 ."}, Eingabe{"10", "größer 10 ."},
                                           Eingabe{"100", "größer 100 ."},
                                           Eingabe{"456", "größer 456 ."},
                                           Eingabe{"99", "größer 99 ."},
                                           Eingabe{"907", "kleiner 907 ."},
                                           Eingabe{"501", "kleiner 501 ."}));

// 700 and 900 are both too big, and the upper row shows 900, the latest guess rather than the
// closer one. Guessing 400 twice counts as two tries, so the score reaches 4.
TEST_F(SpielTest, EachRowShowsTheLatestGuessOfItsKind)
{
    starte(500);
    EXPECT_TRUE(rate("700").angenommen);
    EXPECT_TRUE(rate("900").angenommen);
    EXPECT_EQ(zeigt(a().imgKleiner, 4), " 900");
    EXPECT_EQ(a().lblKlein, "kleiner 900 .");
    EXPECT_TRUE(a().imgKlein);
    EXPECT_FALSE(a().imgGross);
    EXPECT_EQ(zeigt(a().imgGroesser, 3), "  0") << "no guess was too small";
    EXPECT_TRUE(rate("400").angenommen);
    EXPECT_TRUE(rate("400").angenommen);
    EXPECT_EQ(spiel.Punktestand(), 4);
    EXPECT_EQ(zeigt(a().imgGroesser, 3), "400");
    EXPECT_EQ(zeigt(a().imgKleiner, 4), " 900");
    EXPECT_TRUE(a().imgGross);
    EXPECT_FALSE(a().imgKlein);
    EXPECT_EQ(a().lblMeldung, "Die gesuchte Zahl ist");
    EXPECT_EQ(a().imgDiggi, (Stellen3{Leer, Leer, Leer})) << "the entry is emptied";
}

// The secret is 5. After 123, the guess 7 shows as "   7", so none of 123's digits remain in the
// row.
TEST_F(SpielTest, AShortGuessBlanksTheRestOfItsRow)
{
    starte(5);
    EXPECT_TRUE(rate("123").angenommen);
    EXPECT_TRUE(rate("7").angenommen);
    EXPECT_EQ(zeigt(a().imgKleiner, 4), "   7");
    EXPECT_EQ(zeigt(a().imgGroesser, 3), "  0") << "no guess was too small";
}

// A first digit clears the answer texts and arrows, but the rows keep 300.
TEST_F(SpielTest, AFirstDigitRemovesThePreviousAnswer)
{
    starte(500);
    EXPECT_TRUE(rate("300").angenommen);
    tippe("6");
    EXPECT_TRUE(a().lblMeldung.empty());
    EXPECT_TRUE(a().lblKlein.empty());
    EXPECT_FALSE(a().imgGross);
    EXPECT_FALSE(a().imgKlein);
    EXPECT_EQ(zeigt(a().imgGroesser, 3), "300") << "the rows stay";
}

// A hit on the first try gives a score of 1 and a three-line message. Every key is locked, and
// cmdNeu stays off until NeuesSpielBestaetigt.
TEST_F(SpielTest, AHitOnTheFirstGuessLocksTheKeypad)
{
    starte(42);
    const Ergebnis e = rate("42");
    EXPECT_TRUE(e.spielEnde);
    EXPECT_EQ(e.sounds, std::vector<shell::Klang>{shell::Klang::Blip});
    EXPECT_EQ(spiel.Punktestand(), 1);
    EXPECT_EQ(zeigt(a().imgVersuch, 3), "  1");
    EXPECT_EQ(a().lblMeldung, "Richtig\r\n42\r\nist gesuchte Zahl !");
    EXPECT_TRUE(a().lblKlein.empty());
    EXPECT_FALSE(a().imgGross || a().imgKlein);
    for (int d = 0; d <= 9; ++d) {
        EXPECT_FALSE(spiel.ZahlKlicken(d).angenommen) << d;
    }
    EXPECT_FALSE(a().cmdGesucht);
    EXPECT_FALSE(a().cmdNeu) << "shown only once the dialogs are over";
}

// NeuesSpiel draws each pushed value, so both 1 and 999 can be hit.
TEST_F(SpielTest, TheSecretNumberMayBeEitherEnd)
{
    for (int geheim : {1, 999}) {
        zufall.push(geheim);
        EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
        EXPECT_TRUE(rate(std::to_string(geheim)).spielEnde) << geheim;
    }
}

// There are 999 misses with "1". The 1000th try overflows three places and shows blank, while the
// score keeps counting to 1001.
TEST_F(SpielTest, TriesCountOnPast999WithABlankDisplay)
{
    starte(500);
    for (int i = 0; i < 999; ++i) {
        EXPECT_TRUE(rate("1").angenommen);
    }
    EXPECT_EQ(zeigt(a().imgVersuch, 3), "999");
    EXPECT_TRUE(rate("1").angenommen);
    EXPECT_EQ(spiel.Punktestand(), 1000);
    EXPECT_EQ(zeigt(a().imgVersuch, 3), "   ");
    EXPECT_TRUE(rate("500").spielEnde);
    EXPECT_EQ(spiel.Punktestand(), 1001);
}

// NeuesSpiel in the middle of an entry drops the typed "12", draws 77, and leaves the try display
// blank.
TEST_F(SpielTest, TheNewGameButtonDropsTheGameAndShowsNoTries)
{
    starte(500);
    EXPECT_TRUE(rate("700").angenommen);
    EXPECT_TRUE(rate("3").angenommen);
    tippe("12");
    zufall.push(77);
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_EQ(spiel.GesuchteZahl(), 77);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.EingabeZaehler(), 0);
    EXPECT_EQ(zeigt(a().imgVersuch, 3), "   ");
    EXPECT_EQ(zeigt(a().imgKleiner, 4), "1000");
    EXPECT_EQ(zeigt(a().imgGroesser, 3), "  0");
    EXPECT_EQ(a().imgDiggi, (Stellen3{Leer, Leer, Leer}));
    EXPECT_EQ(a().lblMeldung, "Gib eine Zahl zwischen »1« und »999« ein!");
    EXPECT_EQ(a().lblKlein, "Nutze die »Eingabehilfe«.");
    EXPECT_FALSE(a().cmdNeu);
}

// After a hit, NeuesSpielBestaetigt shows the tries as "  0" instead of blank, opens the keypad
// without zero, and turns cmdNeu on.
TEST_F(SpielTest, ANewGameAfterAHitShowsZeroTriesAndAnOpenKeypad)
{
    starte(8);
    EXPECT_TRUE(rate("9").angenommen);
    EXPECT_TRUE(rate("8").angenommen);
    zufall.push(640);
    EXPECT_TRUE(spiel.NeuesSpielBestaetigt().angenommen);
    EXPECT_EQ(spiel.GesuchteZahl(), 640);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(zeigt(a().imgVersuch, 3), "  0");
    EXPECT_EQ(zeigt(a().imgKleiner, 4), "1000");
    EXPECT_TRUE(a().cmdZahl[9]);
    EXPECT_FALSE(a().cmdZahl[0]);
    EXPECT_EQ(a().lblMeldung, "Gib eine Zahl zwischen »1« und »999« ein!");
    EXPECT_TRUE(a().cmdNeu);
    EXPECT_TRUE(rate("640").spielEnde);
}

// The questions are the rules' to name; asking changes nothing, the answers are commands.
TEST_F(SpielTest, QuittingAndTheNewGameAfterAHitAreAskedAndAnsweredByCommands)
{
    // Asking to quit leaves the score at 1. BeendenBestaetigt only reports programmEnde, so the
    // rules still accept the hit with 8 afterwards.
    starte(8);
    EXPECT_TRUE(rate("9").angenommen);
    const Ergebnis beenden = spiel.BeendenKlicken();
    EXPECT_EQ(beenden.meldung, Meldung::BeendenFrage);
    EXPECT_EQ(beenden.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_FALSE(beenden.programmEnde) << "only Ja ends";
    EXPECT_EQ(spiel.Punktestand(), 1);
    EXPECT_TRUE(spiel.BeendenBestaetigt().programmEnde);

    EXPECT_TRUE(rate("8").spielEnde);
    const Ergebnis ende = spiel.ExternesEnde();
    EXPECT_EQ(ende.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(ende.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_EQ(spiel.Punktestand(), 2) << "asking changes nothing";
    // Declining the new game ends the program, while accepting it does not and draws 300.
    EXPECT_TRUE(spiel.NeuesSpielAbgelehnt().programmEnde);
    zufall.push(300);
    EXPECT_FALSE(spiel.NeuesSpielBestaetigt().programmEnde);
    EXPECT_EQ(spiel.GesuchteZahl(), 300);
}

} // namespace
