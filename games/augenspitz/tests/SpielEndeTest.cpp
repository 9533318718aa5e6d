// Rounds played by clicks to their end: the next round, the early best-list entry and
// the end of a game when a credit is used up.
#include "SpielfeldFixture.h"

using namespace augenspitz;
using namespace augenspitz::test;

using SpielEndeTest = SpielfeldFixture;

namespace {
// The user 666 against 111 from every computer player.
constexpr std::array<int, 3> Sechsen{6, 6, 6};
constexpr std::array<int, 2> HundertZehn{3, 2};
constexpr std::array<int, 9> Einsen{1, 1, 1, 1, 1, 1, 1, 1, 1};
// The user 111 against Marlene's 666.
constexpr std::array<int, 3> UserEinsen{1, 1, 1};
constexpr std::array<int, 9> MarleneSechsen{1, 1, 6, 1, 1, 6, 1, 1, 6};
} // namespace

TEST_F(SpielEndeTest, RoundEndsWithTheWinnerAndTheNextRoundButton)
{
    starten();
    klick(f().imgNeu);
    runde(Sechsen, HundertZehn, Einsen);
    EXPECT_EQ(f().lblGewonnen->text(), "Spieler hat mit 666 gewonnen!");
    EXPECT_EQ(guthabenAnzeige(0), "15");
    EXPECT_EQ(guthabenAnzeige(3), "11");
    EXPECT_TRUE(f().imgNaechsterLevel->isVisible());
    EXPECT_FALSE(f().imgWuerfeln->isVisible());
    EXPECT_FALSE(f().timComputerStopp->isActive()) << "no die spins after the last throw";
    EXPECT_EQ(f().lblInfo->text(), "Klicke auf »Nächster Level«");

    klick(f().imgNaechsterLevel);
    EXPECT_FALSE(f().imgNaechsterLevel->isVisible());
    EXPECT_EQ(f().lblGewonnen->text(), "Spieler beginnt die neue Spielrunde");
    EXPECT_TRUE(f().imgWuerfeln->isVisible());
    EXPECT_EQ(f().lblHelga->text(), "");
    EXPECT_EQ(zufall.remaining(), 0u);
}

// The early entry: offered while the credit beats the fifth best score; its dialogs
// end in ExternesEnde, which leaves a running game alone.
TEST_F(SpielEndeTest, EarlyEntryWithTheCreditOfTheLastRound)
{
    starten();
    klick(f().imgNeu);
    erspielen({0, 1, -1});
    ASSERT_EQ(f().spiel().Guthaben(), (std::array<std::int32_t, 4>{14, 14, 10, 10}));
    runde(Sechsen, HundertZehn, Einsen);
    EXPECT_FALSE(f().imgBeste->isVisible()) << "17 does not beat 18";
    klick(f().imgNaechsterLevel);
    runde(Sechsen, HundertZehn, Einsen);
    ASSERT_TRUE(f().imgBeste->isVisible()) << "20 beats 18";

    beobachtet.antworte(1);
    beobachtet.tippeName("Ada");
    klick(f().imgBeste);
    EXPECT_FALSE(f().imgBeste->isVisible());
    EXPECT_EQ(platform::readTextFile(bestePfad()).lines[4], "Ada");
    EXPECT_EQ(platform::readTextFile(bestePfad()).lines[9], "20");
    EXPECT_EQ(beobachtet.gezeigt.size(), 2u) << "no new-game question while the game runs";
    EXPECT_TRUE(f().imgNaechsterLevel->isVisible());
    EXPECT_FALSE(u->beendet());
}

// The user's credit runs out: the end message, no best-list check, then the new-game
// question; any answer but yes ends the program.
class UserOhneGuthaben : public SpielEndeTest, public ::testing::WithParamInterface<int> {};

TEST_P(UserOhneGuthaben, EndsWithoutTheBestList)
{
    const int antwort = GetParam();
    starten();
    klick(f().imgNeu);
    erspielen({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, -1});
    ASSERT_EQ(f().spiel().Guthaben(), (std::array<std::int32_t, 4>{1, 17, 17, 13}));
    plattform->soundsPlayed.clear();
    beobachtet.gezeigt.clear();
    beobachtet.bestaetige();
    beobachtet.antworte(antwort);
    runde(UserEinsen, HundertZehn, MarleneSechsen);
    ASSERT_EQ(beobachtet.gezeigt.size(), 2u);
    EXPECT_EQ(beobachtet.gezeigt[0].oben,
              "\r\nDas Spiel ist beendet\r\nDu hast kein Guthaben mehr!");
    EXPECT_EQ(beobachtet.gezeigt[0].unten, "\r\nSpielende.");
    EXPECT_EQ(beobachtet.gezeigt[1].oben,
              "\r\nDas Spiel ist beendet!\r\nMöchtest Du ein neues Spiel beginnen?");
    EXPECT_EQ(beobachtet.gezeigt[1].platz.dxTwips, -500);
    EXPECT_EQ(plattform->soundsPlayed, (std::vector<std::string>{"FEHLER.WAV", "FRAGE.WAV"}));
    EXPECT_TRUE(u->beendet());
}

INSTANTIATE_TEST_SUITE_P(NeinOderGeschlossen, UserOhneGuthaben, ::testing::Values(2, 3));

// A computer player runs out: the message names it, then the best-list check with the
// user's credit, then the new-game question; yes gives a new game.
TEST_F(SpielEndeTest, ComputerWithoutCreditLeadsToTheBestListAndANewGame)
{
    starten();
    klick(f().imgNeu);
    erspielen({3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0});
    ASSERT_EQ(f().spiel().Guthaben(), (std::array<std::int32_t, 4>{17, 1, 1, 29}));
    beobachtet.bestaetige();
    beobachtet.antworte(1);
    beobachtet.tippeName("Bea");
    beobachtet.antworte(1);
    runde(Sechsen, HundertZehn, Einsen);
    ASSERT_EQ(beobachtet.gezeigt.size(), 4u);
    EXPECT_EQ(beobachtet.gezeigt[0].oben,
              "\r\nDas Spiel ist beendet\r\nKonrad hast kein Guthaben mehr!");
    EXPECT_EQ(beobachtet.gezeigt[1].oben, "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.");
    EXPECT_EQ(beobachtet.gezeigt[1].unten,
              "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?");
    EXPECT_TRUE(beobachtet.gezeigt[2].eintragen);
    EXPECT_EQ(platform::readTextFile(bestePfad()).lines[4], "Bea");
    EXPECT_EQ(platform::readTextFile(bestePfad()).lines[9], "20");
    EXPECT_FALSE(u->beendet());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(guthabenAnzeige(i), "12");
    }
    EXPECT_TRUE(f().imgWuerfeln->isVisible());
    EXPECT_EQ(f().lblGewonnen->text(), "Spieler beginnt die neue Spielrunde");
    EXPECT_TRUE(beobachtet.allesBeantwortet());
}

TEST_F(SpielEndeTest, ComputerOutWithoutBestMarkSaysSoAndMayEnd)
{
    starten();
    klick(f().imgNeu);
    erspielen({2, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0});
    ASSERT_EQ(f().spiel().Guthaben(), (std::array<std::int32_t, 4>{13, 1, 13, 21}));
    beobachtet.bestaetige();
    beobachtet.bestaetige();
    beobachtet.antworte(2);
    runde(UserEinsen, HundertZehn, MarleneSechsen);
    ASSERT_EQ(beobachtet.gezeigt.size(), 3u);
    EXPECT_EQ(beobachtet.gezeigt[0].oben,
              "\r\nDas Spiel ist beendet\r\nHelga hast kein Guthaben mehr!");
    EXPECT_EQ(beobachtet.gezeigt[1].oben,
              "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!");
    EXPECT_TRUE(u->beendet());
}

// The user's own end: the end message, no best-list check, then the new-game question;
// Nein ends the program, Ja deals a new game.
class BenutzerEndeTest : public SpielfeldFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BenutzerEndeTest, UserWithoutCreditHearsTheEndAndIsAskedForANewGame)
{
    const int antwort = GetParam();
    starten();
    klick(f().imgNeu);
    erspielen({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, -1}); // the tie lets the user begin
    ASSERT_EQ(f().spiel().Guthaben(), (std::array<std::int32_t, 4>{1, 17, 17, 13}));
    beobachtet.bestaetige();
    beobachtet.antworte(antwort);
    runde(UserEinsen, HundertZehn, MarleneSechsen);
    ASSERT_EQ(beobachtet.gezeigt.size(), 2u);
    EXPECT_EQ(beobachtet.gezeigt[0].art, shell::ScriptedDialoge::Art::Meldung);
    EXPECT_EQ(beobachtet.gezeigt[0].oben,
              "\r\nDas Spiel ist beendet\r\nDu hast kein Guthaben mehr!");
    EXPECT_EQ(beobachtet.gezeigt[0].unten, "\r\nSpielende.");
    EXPECT_EQ(beobachtet.gezeigt[1].art, shell::ScriptedDialoge::Art::Frage);
    EXPECT_EQ(beobachtet.gezeigt[1].oben,
              "\r\nDas Spiel ist beendet!\r\nMöchtest Du ein neues Spiel beginnen?");
    EXPECT_EQ(beobachtet.gezeigt[1].platz.dxTwips, -500);
    EXPECT_EQ(u->beendet(), antwort != 1);
    if (antwort == 1) {
        EXPECT_EQ(f().spiel().Guthaben(), (std::array<std::int32_t, 4>{12, 12, 12, 12}));
        EXPECT_TRUE(f().imgWuerfeln->isVisible());
        EXPECT_EQ(guthabenAnzeige(0), "12");
    }
}

INSTANTIATE_TEST_SUITE_P(NeinOderJa, BenutzerEndeTest, ::testing::Values(2, 1));
