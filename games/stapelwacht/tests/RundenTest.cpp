#include "stapelwacht/tests/SpielFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace stapelwacht;
using namespace stapelwacht::testing_support;

namespace {

// Removal order that empties the layout row by row from the bottom; each place is
// uncovered before its turn comes.
const std::vector<int> ClearOrder{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 9, 10, 11, 12,
                                  13, 14, 15, 16, 17, 3,  4,  5,  6,  7,  8, 0,  1,  2};

int ringValue(int steps)
{
    return (steps % 13) + 2; // 0 steps above the Zwei is the Zwei itself
}

class Rounds : public SpielFixture {
protected:
    // A round in which, after `talonCards` talon cards, every place goes onto the pile
    // in ClearOrder, each one up the ring from the Zwei on the pile.
    void dealClearableRound(int talonCards)
    {
        std::vector<int> value(PlaceCount, 0);
        for (std::size_t m = 0; m < ClearOrder.size(); ++m) {
            value[static_cast<std::size_t>(ClearOrder[m])] = ringValue(static_cast<int>(m) + 1);
        }
        std::vector<int> script(value.begin() + FirstBottomPlace, value.end());
        script.push_back(talonCards == 0 ? 2 : Any);
        for (int t = 1; t <= talonCards; ++t) {
            script.push_back(t == talonCards ? 2 : Any);
        }
        script.insert(script.end(), value.begin() + 9, value.begin() + 18);
        script.insert(script.end(), value.begin() + 3, value.begin() + 9);
        script.insert(script.end(), value.begin(), value.begin() + 3);
        deal(script);
        turnTalon(talonCards);
    }

    // Clears the layout; returns the outcome of the last move.
    Ergebnis clearRound(int talonCards)
    {
        dealClearableRound(talonCards);
        clickAll(std::vector<int>(ClearOrder.begin(), ClearOrder.end() - 1));
        return spiel.KarteKlicken(ClearOrder.back());
    }

    // A round lost on its last talon card, a Dame that fits none of the bottom row.
    Ergebnis loseRound()
    {
        std::vector<int> script{7, 7, 7, 7, 8, 8, 8, 8, 9, 9, Any};
        script.insert(script.end(), 22, Any);
        script.push_back(12);
        deal(script);
        turnTalon(22);
        return spiel.TalonKlicken(true);
    }
};

struct Clearing {
    int talonCards;
    int talonRest;
    int total;
};

void PrintTo(const Clearing& c, std::ostream* os)
{
    *os << c.talonCards << " talon cards";
}

class ClearedLayout : public Rounds, public ::testing::WithParamInterface<Clearing> {};

TEST_P(ClearedLayout, EarnsBonusAndOneMoreRound)
{
    dealClearableRound(GetParam().talonCards);
    clickAll(std::vector<int>(ClearOrder.begin(), ClearOrder.end() - 1));
    const std::int32_t before = spiel.Punktestand();
    const Ergebnis last = spiel.KarteKlicken(ClearOrder.back());

    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(spiel.TalonRest(), GetParam().talonRest);
    EXPECT_EQ(spiel.Punktestand() - before, 3 * 2800 + 1000 + 100 * GetParam().talonRest);
    EXPECT_EQ(spiel.Punktestand(), GetParam().total);
    EXPECT_TRUE(last.stufeGeschafft);
    EXPECT_FALSE(last.rundeVerloren);
    EXPECT_EQ(last.sounds, std::vector<shell::Klang>{shell::Klang::Tada});
    EXPECT_EQ(spiel.phase(), Phase::BetweenRounds);
    EXPECT_TRUE(spiel.stufeGeschafft());
    EXPECT_EQ(spiel.Spielrunde(), 2);
    EXPECT_EQ(spiel.MaxSpielrunden(), 4);
    EXPECT_EQ(spiel.displays().maxRounds, 3) << "round displays change with the next deal";
}

// Streak 1 to 28 gives 40600, the last move counts twice more (5600), then the bonus.
INSTANTIATE_TEST_SUITE_P(TalonCards, ClearedLayout,
                         ::testing::Values(Clearing{0, 23, 49500}, Clearing{17, 6, 47800},
                                           Clearing{23, 0, 47200}));

TEST_F(Rounds, NextRoundShowsTheRaisedRoundCounts)
{
    clearRound(0);
    EXPECT_TRUE(spiel.hasOfferedNextRound());
    loseRound();
    EXPECT_EQ(spiel.displays().round, 2);
    EXPECT_EQ(spiel.displays().maxRounds, 4);
    EXPECT_FALSE(spiel.stufeGeschafft());
}

TEST_F(Rounds, ThirdLostRoundEndsTheGame)
{
    const Ergebnis first = loseRound();
    EXPECT_TRUE(first.rundeVerloren);
    EXPECT_FALSE(first.spielEnde);
    EXPECT_EQ(first.meldung, Meldung::RundeVerloren);
    EXPECT_EQ(first.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_EQ(spiel.phase(), Phase::BetweenRounds);
    EXPECT_EQ(spiel.Spielrunde(), 2);
    EXPECT_TRUE(spiel.TalonKlicken(true).sounds.empty()) << "no talon between rounds";

    EXPECT_FALSE(loseRound().spielEnde);
    const Ergebnis third = loseRound();
    EXPECT_TRUE(third.rundeVerloren);
    EXPECT_TRUE(third.spielEnde);
    EXPECT_EQ(spiel.phase(), Phase::GameOver);
    EXPECT_EQ(spiel.Spielrunde(), 4);
    EXPECT_EQ(spiel.Punktestand(), 0) << "a round lost on a talon card adds nothing";
}

TEST_F(Rounds, AfterAnEmptiedLayoutTheThirdLostRoundEndsTheGameInRoundFour)
{
    clearRound(23);
    EXPECT_FALSE(loseRound().spielEnde);
    EXPECT_FALSE(loseRound().spielEnde);
    EXPECT_TRUE(loseRound().spielEnde);
    EXPECT_EQ(spiel.RundenZaehler(), 4);
    EXPECT_EQ(spiel.MaxSpielrunden(), 4);
}

TEST_F(Rounds, LostRoundAfterAMoveAddsTheStreakTwice)
{
    std::vector<int> script{3, 13, 13, 13, 13, 11, 11, 11, 11, 9, Any};
    script.insert(script.end(), 22, Any);
    script.push_back(2);
    deal(script);
    turnTalon(23);
    const Ergebnis moved = spiel.KarteKlicken(18);
    EXPECT_TRUE(moved.rundeVerloren);
    EXPECT_EQ(spiel.Punktestand(), 200);
}

struct UncoveredLoss {
    int roundsLostBefore;
    int added;
    bool spielEnde;
};

void PrintTo(const UncoveredLoss& c, std::ostream* os)
{
    *os << c.roundsLostBefore << " rounds lost before";
}

class LossByUncovering : public Rounds, public ::testing::WithParamInterface<UncoveredLoss> {};

// The move of place 19 turns up a Neun on place 9 with the talon exhausted and nothing
// left that fits. Ending the game, the round end adds the streak and the move stops.
TEST_P(LossByUncovering, AddsTheStreakTwiceOrOnceWhenTheGameEnds)
{
    for (int i = 0; i < GetParam().roundsLostBefore; ++i) {
        loseRound();
    }
    std::vector<int> script{3, 4, 13, 13, 13, 13, 11, 11, 11, 11, Any};
    script.insert(script.end(), 22, Any);
    script.insert(script.end(), {2, 9});
    deal(script);
    turnTalon(23);
    spiel.KarteKlicken(18);
    const std::int32_t before = spiel.Punktestand();
    const Ergebnis out = spiel.KarteKlicken(19);
    EXPECT_TRUE(out.rundeVerloren);
    EXPECT_EQ(out.spielEnde, GetParam().spielEnde);
    EXPECT_EQ(spiel.Punktestand() - before, GetParam().added);
    EXPECT_EQ(spiel.displays().score, spiel.Punktestand());
}

INSTANTIATE_TEST_SUITE_P(Rounds, LossByUncovering,
                         ::testing::Values(UncoveredLoss{0, 400, false},
                                           UncoveredLoss{2, 200, true}));

TEST_F(Rounds, StreakCarriesIntoTheNextRound)
{
    std::vector<int> script{3, 4, 5, 6, 7, 13, 13, 13, 13, 11, Any};
    script.insert(script.end(), 22, Any);
    script.insert(script.end(), {2, 11, 11, 11, 12});
    deal(script);
    turnTalon(23);
    clickAll({18, 19, 20, 21});
    EXPECT_TRUE(spiel.KarteKlicken(22).rundeVerloren);
    EXPECT_EQ(spiel.Serie(), 5);
    EXPECT_EQ(spiel.Punktestand(), 2000);

    deal({3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2});
    spiel.KarteKlicken(18);
    EXPECT_EQ(spiel.Punktestand(), 2600);
}

TEST_F(Rounds, NewGameAfterTheEndKeepsTheOldTable)
{
    loseRound();
    loseRound();
    loseRound();
    const int open = spiel.openCard();
    spiel.NeuesSpielVorbereiten();
    spiel.AnzeigenLoeschen();
    EXPECT_EQ(spiel.phase(), Phase::Idle);
    EXPECT_FALSE(spiel.SpielLaeuft());
    EXPECT_EQ(spiel.Spielrunde(), 1);
    EXPECT_EQ(spiel.MaxSpielrunden(), 3);
    EXPECT_EQ(spiel.RundenZaehler(), 0);
    EXPECT_EQ(spiel.openCard(), open);
    EXPECT_EQ(spiel.place(18).state, PlaceState::FaceUp);
    EXPECT_EQ(spiel.displays().round, std::nullopt);
    EXPECT_TRUE(spiel.hasOfferedNextRound());
    EXPECT_TRUE(spiel.TalonKlicken(true).sounds.empty());

    deal({3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2});
    EXPECT_EQ(spiel.displays().round, 1);
    EXPECT_EQ(spiel.displays().maxRounds, 3);
}

TEST_F(Rounds, NewGameLabelDealsAtOnceBeforeAGameThenAsks)
{
    const std::vector<int> script{3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2};
    queueDeal(script);
    const Ergebnis first = spiel.NeuesSpielKlicken();
    EXPECT_EQ(first.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_EQ(first.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.phase(), Phase::RoundRunning);
    spiel.KarteKlicken(18);

    const Ergebnis asked = spiel.NeuesSpielKlicken();
    EXPECT_EQ(asked.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(asked.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_EQ(spiel.Punktestand(), 100);

    queueDeal(script);
    spiel.NeuesSpielBestaetigt();
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.displays().score, std::nullopt);
    EXPECT_EQ(spiel.RundenZaehler(), 1);
    EXPECT_EQ(spiel.Serie(), 1) << "only the talon ends a streak";
    EXPECT_EQ(spiel.place(18).state, PlaceState::FaceUp);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(Rounds, StartButtonDoesNothingWhileARoundRuns)
{
    deal({3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2});
    EXPECT_TRUE(spiel.RundeStarten().sounds.empty());
    EXPECT_EQ(spiel.RundenZaehler(), 1);
}

} // namespace
