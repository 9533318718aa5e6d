// Evaluation of a round, the credit display, the next round's starter and the end of a game.
#include "SpielFixture.h"

#include <numeric>

using augenspitz::Animation;
using augenspitz::Ergebnis;
using augenspitz::LeereZiffer;
using augenspitz::Meldung;

TEST_F(SpielTest, RoundWinnerGainsThreeTheOthersLoseOne)
{
    struct Fall {
        std::array<int, 4> zahlen;
        std::array<std::int32_t, 4> guthaben;
        std::string zeile;
        int beginner;
    };
    const Fall faelle[] = {
        {{521, 612, 643, 315}, {11, 11, 15, 11}, "Konrad hat mit 643 gewonnen!", 2},
        {{111, 222, 333, 666}, {11, 11, 11, 15}, "Marlene hat mit 666 gewonnen!", 3},
        {{666, 111, 111, 222}, {15, 11, 11, 11}, "Spieler hat mit 666 gewonnen!", 0},
        {{654, 654, 321, 111}, {12, 12, 12, 12}, "", 0}, // a tie at the top: the user begins
        {{321, 654, 654, 111}, {12, 12, 12, 12}, "", 0},
    };
    for (const Fall& f : faelle) {
        spiel.NeuesSpielVorbereiten();
        spiel.lblGewonnen.clear();
        const Ergebnis e = auswerten(f.zahlen);
        EXPECT_EQ(guthaben(), f.guthaben) << f.zeile;
        EXPECT_EQ(spiel.lblGewonnen, f.zeile);
        EXPECT_EQ(std::accumulate(spiel.Guthaben.begin(), spiel.Guthaben.end(), 0), 48);
        std::array<bool, 4> beginner{};
        beginner[static_cast<std::size_t>(f.beginner)] = true;
        EXPECT_EQ(spiel.RundenBeginner, beginner) << f.zeile;
        EXPECT_EQ(spiel.Punktestand, f.guthaben[0]);
        EXPECT_EQ(e.meldung, Meldung::Keine);
        EXPECT_TRUE(e.sounds.empty());
    }
}

TEST_F(SpielTest, EvaluationOffersTheNextRound)
{
    auswerten({521, 612, 643, 315});
    EXPECT_TRUE(spiel.imgNaechsterLevel);
    EXPECT_TRUE(spiel.imgNeuerWurf);
    EXPECT_EQ(spiel.lblInfo, "Klicke auf »Nächster Level«");
    EXPECT_EQ(spiel.Wurfsumme, (std::array<std::int32_t, 4>{}));

    const Ergebnis e = spiel.NaechsterLevel();
    EXPECT_EQ(spiel.lblGewonnen, "Konrad beginnt die neue Spielrunde");
    EXPECT_EQ(e.animation, Animation::Computer);
    EXPECT_EQ(spiel.AktuellerComputer, 2);
    EXPECT_FALSE(spiel.imgWuerfeln);
    EXPECT_FALSE(spiel.imgNaechsterLevel);
    EXPECT_FALSE(spiel.NaechsterLevel().angenommen) << "offered once per round";
}

TEST_F(SpielTest, RoundTheUserBeginsShowsTheThrowButtonAtOnce)
{
    auswerten({654, 654, 321, 111});
    const Ergebnis e = spiel.NaechsterLevel();
    EXPECT_EQ(spiel.lblGewonnen, "Spieler beginnt die neue Spielrunde");
    EXPECT_EQ(e.animation, Animation::Keine);
    EXPECT_TRUE(spiel.imgWuerfeln);
    EXPECT_EQ(spiel.lblInfo, "Klicke auf »Würfeln«");
}

TEST_F(SpielTest, CreditDigitsUnitsThenTens)
{
    struct Fall {
        std::int32_t guthaben;
        std::array<int, 2> ziffern;
    };
    const Fall faelle[] = {{7, {7, LeereZiffer}}, {45, {5, 4}}, {10, {0, 1}},
                           {0, {0, LeereZiffer}}, {12, {2, 1}}, {-1, {LeereZiffer, LeereZiffer}}};
    for (const Fall& f : faelle) {
        spiel.Guthaben = {f.guthaben, 12, 12, 12};
        spiel.ZeigeGuthaben();
        EXPECT_EQ(spiel.imgDiggi[0], f.ziffern[0]) << f.guthaben;
        EXPECT_EQ(spiel.imgDiggi[1], f.ziffern[1]) << f.guthaben;
        EXPECT_EQ(spiel.imgDiggi[6], 2);
        EXPECT_EQ(spiel.imgDiggi[7], 1);
    }
}

TEST_F(SpielTest, CreditUsedUpEndsTheGame)
{
    struct Fall {
        std::array<std::int32_t, 4> vorher;
        std::array<int, 4> zahlen;
        Meldung ende;
        int verlierer;
    };
    const Fall faelle[] = {
        {{1, 12, 12, 23}, {111, 222, 333, 444}, Meldung::SpielerOhneGuthaben, 0},
        {{12, 1, 1, 34}, {111, 222, 333, 444}, Meldung::ComputerOhneGuthaben, 2},
        {{12, 12, 12, 12}, {111, 222, 333, 444}, Meldung::Keine, 0},
        {{1, 1, 12, 34}, {111, 222, 333, 444}, Meldung::SpielerOhneGuthaben, 0},
        {{20, 1, 13, 14}, {666, 222, 333, 444}, Meldung::ComputerOhneGuthaben, 1},
        {{1, 12, 12, 23}, {444, 444, 333, 111}, Meldung::Keine, 0}, // a tie takes nothing
    };
    for (const Fall& f : faelle) {
        spiel.Guthaben = f.vorher;
        const Ergebnis e = auswerten(f.zahlen);
        EXPECT_EQ(e.meldung, f.ende) << f.vorher[0] << "," << f.vorher[1];
        EXPECT_EQ(e.verlierer, f.verlierer);
        const bool ende = f.ende != Meldung::Keine;
        EXPECT_EQ(e.sounds, ende ? std::vector<shell::Klang>{shell::Klang::Fehler}
                                 : std::vector<shell::Klang>{});
        EXPECT_EQ(spiel.NeuesSpielAnbieten(), ende);
        EXPECT_EQ(spiel.BeendenFragen(), f.ende != Meldung::SpielerOhneGuthaben);
    }
}

// The early entry is offered after any evaluation whose credit beats the fifth best
// score, and stays offered until it is used or a new game begins.
TEST_F(SpielTest, BestListButtonFollowsTheFifthBestScore)
{
    const std::array<int, 4> userWins{666, 222, 333, 444};
    const std::array<int, 4> userLoses{111, 222, 333, 444};
    spiel.Guthaben = {17, 12, 12, 7};
    struct Schritt {
        const std::array<int, 4>& runde;
        bool vorherGeklickt;
        std::int32_t guthaben;
        bool imgBeste;
    };
    const Schritt schritte[] = {
        {userLoses, false, 16, false}, {userWins, false, 19, true},
        {userLoses, false, 18, true}, // stays though the credit fell back
        {userLoses, true, 17, false},  {userWins, false, 20, true},
        {userLoses, true, 19, true}, // used, then beaten again
    };
    for (const Schritt& s : schritte) {
        if (s.vorherGeklickt) {
            spiel.BesteGeklickt();
        }
        auswerten(s.runde);
        EXPECT_EQ(spiel.Punktestand, s.guthaben);
        EXPECT_EQ(spiel.imgBeste, s.imgBeste) << s.guthaben;
    }
    spiel.NeuesSpiel();
    EXPECT_FALSE(spiel.imgBeste);
}

TEST_F(SpielTest, NewGameAfterTheEndGivesEveryoneTwelveAndTheUserTheFirstThrow)
{
    spiel.ErstesSpielStarten();
    spiel.Guthaben = {1, 12, 12, 23};
    auswerten({111, 222, 333, 444});
    ASSERT_TRUE(spiel.NeuesSpielAnbieten());
    const Ergebnis e = spiel.NeuesSpiel();
    EXPECT_EQ(guthaben(), (std::array<std::int32_t, 4>{12, 12, 12, 12}));
    EXPECT_EQ(spiel.imgDiggi, (std::array<int, 8>{2, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(e.animation, Animation::Keine);
    EXPECT_TRUE(spiel.imgWuerfeln);
    EXPECT_EQ(spiel.lblGewonnen, "Spieler beginnt die neue Spielrunde");
    EXPECT_FALSE(spiel.NeuesSpielAnbieten());
}

TEST_F(SpielTest, FirstGameShowsTheCreditsOnceAndOnlyOnce)
{
    spiel.Aktiviert(); // the window's first showing
    EXPECT_EQ(spiel.imgDiggi, (std::array<int, 8>{10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
    EXPECT_EQ(spiel.imgDiggi, (std::array<int, 8>{2, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_TRUE(spiel.imgWuerfeln);
    EXPECT_FALSE(spiel.imgNeu);
    EXPECT_FALSE(spiel.ErstesSpielStarten().angenommen);
    spiel.Aktiviert();
    EXPECT_EQ(spiel.imgDiggi[0], LeereZiffer) << "activation blanks the credits";
}
