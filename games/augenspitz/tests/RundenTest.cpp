// Evaluation of a round, the credit display, the next round's starter and the end of a game.
#include "SpielFixture.h"

#include <numeric>

using RundenTest = SpielFixture;

using augenspitz::Ergebnis;
using augenspitz::GuthabenZiffern;
using augenspitz::LeereZiffer;
using augenspitz::Meldung;

// Each case starts a fresh game and evaluates one round. A single winner goes from 12 to 15 and
// the other three drop to 11. A tie at the top changes no credit, gives no winner line and lets
// the user begin. Otherwise the round's winner begins the next round, e.g. Marlene's 666 makes
// index 3 the beginner.
TEST_F(RundenTest, RoundWinnerGainsThreeTheOthersLoseOne)
{
    // zahlen holds each player's round number, user at index 0. guthaben holds the credits
    // expected afterwards, zeile the expected winner line, and beginner the index expected to
    // begin the next round.
    struct Fall {
        std::array<int, 4> zahlen;
        std::array<std::int32_t, 4> guthaben;
        std::string zeile;
        int beginner;
    };
    const Fall faelle[] = {
        {{521, 612, 643, 351}, {11, 11, 15, 11}, "Konrad hat mit 643 gewonnen!", 2},
        {{111, 222, 333, 666}, {11, 11, 11, 15}, "Marlene hat mit 666 gewonnen!", 3},
        {{666, 111, 111, 222}, {15, 11, 11, 11}, "Spieler hat mit 666 gewonnen!", 0},
        {{654, 654, 321, 111}, {12, 12, 12, 12}, "", 0}, // a tie at the top: the user begins
        {{321, 654, 654, 111}, {12, 12, 12, 12}, "", 0},
    };
    for (const Fall& f : faelle) {
        // A new game before each case keeps the cases apart, so each expected credit is reached
        // from the same start.
        EXPECT_TRUE(spiel.NeuesSpielBestaetigt().angenommen);
        const Ergebnis e = auswerten(f.zahlen);
        EXPECT_EQ(guthaben(), f.guthaben) << f.zeile;
        EXPECT_EQ(spiel.lblGewonnen(), f.zeile);
        const std::array<std::int32_t, 4> nachher = guthaben();
        // The total stays 48 whether the round is won (15 + 11 + 11 + 11) or tied (4 × 12), so
        // credits only move between players.
        EXPECT_EQ(std::accumulate(nachher.begin(), nachher.end(), 0), 48);
        // RundenBeginner marks exactly one player, so the expected array is built with only
        // f.beginner set.
        std::array<bool, 4> beginner{};
        beginner[static_cast<std::size_t>(f.beginner)] = true;
        EXPECT_EQ(spiel.RundenBeginner(), beginner) << f.zeile;
        // Punktestand follows the user's credit, index 0 of the expected credits.
        EXPECT_EQ(spiel.Punktestand(), f.guthaben[0]);
        // An evaluation that ends no game carries no message and plays no sound.
        EXPECT_EQ(e.meldung, Meldung::Keine);
        EXPECT_TRUE(e.sounds.empty());
    }
}

// Konrad wins with 643, so the following round is his: a computer die spins and the throw button
// stays hidden.
TEST_F(RundenTest, EvaluationOffersTheNextRound)
{
    EXPECT_TRUE(auswerten({521, 612, 643, 351}).angenommen);
    EXPECT_TRUE(spiel.imgNaechsterLevel());
    EXPECT_TRUE(spiel.imgNeuerWurf());
    EXPECT_EQ(spiel.lblInfo(), "Klicke auf »Nächster Level«");
    // The throw sums are reset to zero as soon as the round is evaluated.
    EXPECT_EQ(spiel.Wurfsumme(), (std::array<std::int32_t, 4>{}));

    const Ergebnis e = spiel.NaechsterLevel();
    EXPECT_EQ(spiel.lblGewonnen(), "Konrad beginnt die neue Spielrunde");
    EXPECT_EQ(drehen(e), Drehen::Computer);
    // Index 2 is Konrad, the winner of the evaluated round.
    EXPECT_EQ(spiel.AktuellerComputer(), 2);
    EXPECT_FALSE(spiel.imgWuerfeln());
    EXPECT_FALSE(spiel.imgNaechsterLevel());
    // A second call in the same round is refused.
    EXPECT_FALSE(spiel.NaechsterLevel().angenommen) << "offered once per round";
}

// The tie at 654 gives the next round to the user, so no die spins and the throw button shows at
// once.
TEST_F(RundenTest, RoundTheUserBeginsShowsTheThrowButtonAtOnce)
{
    EXPECT_TRUE(auswerten({654, 654, 321, 111}).angenommen);
    const Ergebnis e = spiel.NaechsterLevel();
    EXPECT_EQ(spiel.lblGewonnen(), "Spieler beginnt die neue Spielrunde");
    EXPECT_EQ(drehen(e), Drehen::Keine);
    EXPECT_TRUE(spiel.imgWuerfeln());
    EXPECT_EQ(spiel.lblInfo(), "Klicke auf »Würfeln«");
}

// GuthabenZiffern returns units then tens. A missing tens digit is LeereZiffer (7 gives {7, L}; 0
// gives {0, L}), 10 gives {0, 1}, and a negative credit blanks both digits.
TEST_F(RundenTest, CreditDigitsUnitsThenTens)
{
    struct Fall {
        std::int32_t guthaben;
        std::array<int, 2> ziffern;
    };
    const Fall faelle[] = {{7, {7, LeereZiffer}}, {45, {5, 4}}, {10, {0, 1}},
                           {0, {0, LeereZiffer}}, {12, {2, 1}}, {-1, {LeereZiffer, LeereZiffer}}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(GuthabenZiffern(f.guthaben), f.ziffern) << f.guthaben;
    }
}

// Helga wins round after round: each player's credit in his two digits, units first.
TEST_F(RundenTest, CreditDigitsOfEveryPlayerFollowHisCredit)
{
    constexpr int L = LeereZiffer;
    struct Stand {
        int runden; // won by Helga so far
        // Eight digits: the four players in index order, each as units then tens.
        std::array<int, 8> imgDiggi;
    };
    const Stand staende[] = {
        {0, {2, 1, 2, 1, 2, 1, 2, 1}},  {2, {0, 1, 8, 1, 0, 1, 0, 1}},
        {5, {7, L, 7, 2, 7, L, 7, L}},  {11, {1, L, 5, 4, 1, L, 1, L}},
        {12, {0, L, 8, 4, 0, L, 0, L}}, // the game is over
    };
    EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
    int gespielt = 0;
    for (const Stand& s : staende) {
        // gespielt carries over between states, so each state adds only the rounds since the
        // previous one. After 11 wins Helga has 12 + 33 = 45, shown as {5, 4}, and each other
        // player has 12 − 11 = 1, shown as {1, L}.
        for (; gespielt < s.runden; ++gespielt) {
            gewinnen({1});
        }
        EXPECT_EQ(spiel.imgDiggi(), s.imgDiggi) << s.runden;
    }
}

// The credits before the last round are reached by rounds won with 666 against 111.
TEST_F(RundenTest, CreditUsedUpEndsTheGame)
{
    // Four rounds for Helga, four for Konrad and three for Marlene take the user to 12 − 11 = 1,
    // Helga and Konrad to 12 + 12 − 7 = 17, and Marlene to 12 + 9 − 8 = 13.
    const std::vector<int> userAufEins{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
    // gewinner lists the winners of the rounds played before the checked one. vorher holds the
    // credits they lead to, zahlen the checked round, ende the expected message and verlierer the
    // expected index.
    struct Fall {
        std::vector<int> gewinner;
        std::array<std::int32_t, 4> vorher;
        std::array<int, 4> zahlen;
        Meldung ende;
        int verlierer;
    };
    // In the second case Helga and Konrad both drop from 1 to 0 and Verlierer reports 2. In the
    // fourth the user and Helga both drop, and the user's message wins. In the last, a tie at 444
    // takes no credit, so nothing ends.
    const Fall faelle[] = {
        {userAufEins, {1, 17, 17, 13}, {111, 222, 333, 444}, Meldung::SpielerOhneGuthaben, 0},
        {{0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         {9, 1, 1, 37},
         {111, 222, 333, 444},
         Meldung::ComputerOhneGuthaben,
         2},
        {{}, {12, 12, 12, 12}, {111, 222, 333, 444}, Meldung::Keine, 0},
        {{2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3},
         {1, 1, 13, 33},
         {111, 222, 333, 444},
         Meldung::SpielerOhneGuthaben,
         0},
        {{0, 0, 0, 0, 0, 2, 2, 2, 3, 3, 3},
         {21, 1, 13, 13},
         {666, 222, 333, 444},
         Meldung::ComputerOhneGuthaben,
         1},
        {userAufEins, {1, 17, 17, 13}, {444, 444, 333, 111}, Meldung::Keine, 0}, // a tie
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(spiel.NeuesSpielBestaetigt().angenommen);
        gewinnen(f.gewinner);
        ASSERT_EQ(guthaben(), f.vorher);
        const Ergebnis e = auswerten(f.zahlen);
        EXPECT_EQ(e.meldung, f.ende) << f.vorher[0] << "," << f.vorher[1];
        EXPECT_EQ(spiel.Verlierer(), f.verlierer);
        // Only a computer player running out asks for the best-list check.
        EXPECT_EQ(e.spielEnde, f.ende == Meldung::ComputerOhneGuthaben) << "the best-list check";
        const bool ende = f.ende != Meldung::Keine;
        EXPECT_EQ(e.sounds, ende ? std::vector<shell::Klang>{shell::Klang::Fehler}
                                 : std::vector<shell::Klang>{});
        // The new-game question is pending only after a game has ended.
        EXPECT_EQ(spiel.ExternesEnde().meldung == Meldung::NeuesSpielFrage, ende);
        // The quit click asks its question in every case except when the user's own credit ran
        // out.
        EXPECT_EQ(spiel.BeendenKlicken().meldung == Meldung::BeendenFrage,
                  f.ende != Meldung::SpielerOhneGuthaben);
        EXPECT_TRUE(spiel.BeendenBestaetigt().programmEnde) << "Ja to the quit question";
    }
}

// The early entry is offered after any evaluation whose credit beats the fifth best
// score, and stays offered until it is used or a new game begins.
TEST_F(RundenTest, BestListButtonFollowsTheFifthBestScore)
{
    const std::array<int, 4> userWins{666, 222, 333, 444};
    const std::array<int, 4> userLoses{111, 222, 333, 444};
    // One round for Helga and two for the user give the user 12 − 1 + 3 + 3 = 17.
    gewinnen({1, 0, 0});
    ASSERT_EQ(guthaben(), (std::array<std::int32_t, 4>{17, 13, 9, 9}));
    // runde refers to one of the two arrays above, which outlive the loop. vorherGeklickt uses the
    // entry before the step's evaluation.
    struct Schritt {
        const std::array<int, 4>& runde;
        bool vorherGeklickt;
        std::int32_t guthaben;
        bool imgBeste;
    };
    // 16 does not beat the fifth best score and 19 does. The button then stays until it is
    // clicked, even as the credit falls back to 18.
    const Schritt schritte[] = {
        {userLoses, false, 16, false}, {userWins, false, 19, true},
        {userLoses, false, 18, true}, // stays though the credit fell back
        {userLoses, true, 17, false},  {userWins, false, 20, true},
        {userLoses, true, 19, true}, // used, then beaten again
    };
    for (const Schritt& s : schritte) {
        if (s.vorherGeklickt) {
            EXPECT_TRUE(spiel.BesteKlicken().angenommen);
        }
        EXPECT_TRUE(auswerten(s.runde).angenommen);
        EXPECT_EQ(spiel.Punktestand(), s.guthaben);
        EXPECT_EQ(spiel.imgBeste(), s.imgBeste) << s.guthaben;
    }
    EXPECT_TRUE(spiel.NeuesSpielBestaetigt().angenommen);
    EXPECT_FALSE(spiel.imgBeste());
}

// The user's credit runs out at 1 against three losses. After the refused question the confirmed
// new game still resets everything.
TEST_F(RundenTest, NewGameAfterTheEndGivesEveryoneTwelveAndTheUserTheFirstThrow)
{
    EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
    gewinnen({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3});
    EXPECT_TRUE(auswerten({111, 222, 333, 444}).angenommen);
    ASSERT_EQ(spiel.ExternesEnde().meldung, Meldung::NeuesSpielFrage);
    // Any answer other than Ja ends the program.
    EXPECT_TRUE(spiel.NeuesSpielAbgelehnt().programmEnde) << "any answer but Ja ends";
    const Ergebnis e = spiel.NeuesSpielBestaetigt();
    EXPECT_EQ(guthaben(), (std::array<std::int32_t, 4>{12, 12, 12, 12}));
    EXPECT_EQ(spiel.imgDiggi(), (std::array<int, 8>{2, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(drehen(e), Drehen::Keine);
    EXPECT_TRUE(spiel.imgWuerfeln());
    EXPECT_EQ(spiel.lblGewonnen(), "Spieler beginnt die neue Spielrunde");
    // Once the new game has started, no new-game question is pending.
    EXPECT_EQ(spiel.ExternesEnde().meldung, Meldung::Keine);
}

// ErstesSpielStarten is accepted only once. Each activation replaces the credit digits, both
// before the game and while it runs.
TEST_F(RundenTest, FirstGameShowsTheCreditsOnceAndOnlyOnce)
{
    // The first activation shows 10 in all eight digit places.
    EXPECT_TRUE(spiel.Aktiviert().angenommen); // the window's first showing
    EXPECT_EQ(spiel.imgDiggi(), (std::array<int, 8>{10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
    EXPECT_EQ(spiel.imgDiggi(), (std::array<int, 8>{2, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_TRUE(spiel.imgWuerfeln());
    // The new-game button hides once the first game has begun.
    EXPECT_FALSE(spiel.imgNeu());
    EXPECT_FALSE(spiel.ErstesSpielStarten().angenommen);
    EXPECT_TRUE(spiel.Aktiviert().angenommen);
    EXPECT_EQ(spiel.imgDiggi()[0], LeereZiffer) << "activation blanks the credits";
}
