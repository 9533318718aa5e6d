/*
 * Tests card moves on a scripted table: which values fit on the open card, the deal, streak scores
 * and the uncovering of freed places, the talon question and turns, the talon running out, and the
 * round lost when uncovered cards leave nothing that fits.
 */
#include "stapelwacht/tests/ScriptedTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace stapelwacht;
using namespace stapelwacht::testing_support;
using cards::PictureId;

namespace {

TEST(Ring, EveryValueFitsItsTwoNeighboursOnly)
{
    struct Case {
        int value, open;
        bool fits;
    };
    const std::vector<Case> cases{{2, 3, true},    {2, 14, true},  {14, 2, true},  {14, 13, true},
                                  {13, 12, true},  {13, 14, true}, {3, 14, false}, {2, 13, false},
                                  {14, 12, false}, {7, 7, false},  {7, 8, true},   {7, 6, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(fitsOnto(c.value, c.open), c.fits) << c.value << " onto " << c.open;
    }
    // Checks all 169 pairs: fitsOnto is symmetric, and each value has exactly two partners.
    for (int v = 2; v <= 14; ++v) {
        int neighbours = 0;
        for (int w = 2; w <= 14; ++w) {
            neighbours += fitsOnto(v, w) ? 1 : 0;
            EXPECT_EQ(fitsOnto(v, w), fitsOnto(w, v)) << v << " and " << w;
        }
        EXPECT_EQ(neighbours, 2) << "value " << v;
    }
}

// Open card 2; bottom row 3, 4, 5, 9, 9, 11, 11, 11, 11, 13.
class ThreeMoves : public ScriptedTable {
protected:
    Outcome dealt;
    // The deal's outcome is kept so that a test can check its sound.
    void SetUp() override { dealt = deal({3, 4, 5, 9, 9, 11, 11, 11, 11, 13, 2}); }
};

TEST_F(ThreeMoves, DealLaysTheBottomRowFaceUpAndReservesTheRest)
{
    EXPECT_EQ(dealt.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_EQ(game.phase(), Phase::RoundRunning);
    EXPECT_TRUE(game.SpielLaeuft());
    for (int p = 0; p < FirstBottomPlace; ++p) {
        EXPECT_EQ(game.place(p).state, PlaceState::FaceDown);
        EXPECT_EQ(game.placePicture(p), PictureId::back(1));
    }
    EXPECT_EQ(game.place(18).card, 2); // Karo Drei
    EXPECT_EQ(game.place(18).value, 3);
    EXPECT_EQ(game.place(22).card, 21); // the second Neun is Herz
    EXPECT_EQ(game.place(27).value, 13);
    EXPECT_EQ(game.placePicture(22), PictureId::face(1, 21));
    EXPECT_EQ(game.openCard(), 1);
    EXPECT_EQ(game.openValue(), 2);
    EXPECT_EQ(game.openPilePicture(), PictureId::face(1, 1));
    EXPECT_EQ(game.talonPicture(), PictureId::back(1));
    EXPECT_EQ(game.Karten().anzahlGezogen(), 11);
    // The talon display is 52 minus the 11 dealt cards and the 18 face-down places, so 23;
    // TalonRest counts only drawn cards, 52 − 11 = 41.
    EXPECT_EQ(game.displays().talon, 23);
    EXPECT_EQ(game.displays().round, 1);
    EXPECT_EQ(game.displays().maxRounds, 3);
    EXPECT_EQ(game.TalonRest(), 41);
}

TEST_F(ThreeMoves, StreakScoresOneTwoThreeHundredAndUncoversFreedPlaces)
{
    // Place 9 turns up once places 18 and 19 are gone, and place 10 once 19 and 20 are gone; each
    // draws its card at that moment.
    willDraw({8, 8}); // places 9 and 10
    // The 3 fits the open 2: streak 1 adds 100, then streaks 2 and 3 add 200 and 300, for totals
    // of 300 and 600.
    game.KarteKlicken(18);
    EXPECT_EQ(game.Punktestand(), 100);
    EXPECT_EQ(game.place(9).state, PlaceState::FaceDown);
    game.KarteKlicken(19);
    EXPECT_EQ(game.Punktestand(), 300);
    EXPECT_EQ(game.place(9).state, PlaceState::FaceUp);
    EXPECT_EQ(game.place(9).value, 8);
    EXPECT_EQ(game.place(10).state, PlaceState::FaceDown);
    game.KarteKlicken(20);
    EXPECT_EQ(game.Punktestand(), 600);
    EXPECT_EQ(game.displays().score, 600);
    EXPECT_EQ(game.Serie(), 3);
    EXPECT_EQ(game.place(10).state, PlaceState::FaceUp);
    // Both scripted draws were used, so only places 9 and 10 were uncovered.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(game.placePicture(20), PictureId::empty());
    // An emptied place is moved off the table.
    EXPECT_EQ(game.platzPosition(20), OffTable);
    EXPECT_EQ(game.platzPosition(21), KartenPlatzPosition(21));
    EXPECT_EQ(game.openPilePicture(), PictureId::face(1, game.place(20).card));
    EXPECT_EQ(game.openValue(), 5);
    EXPECT_EQ(game.displays().talon, 23) << "uncovering does not take from the talon";
    // Two more drawn cards lower TalonRest to 39; the talon display stays at 23 because two
    // face-down places became face up.
    EXPECT_EQ(game.TalonRest(), 39);
}

TEST_F(ThreeMoves, ClicksThatMoveNothingOnlyCount)
{
    // Both clicks count as moves, but neither changes the score, the streak or the open card, and
    // neither plays a sound.
    const Outcome faceDown = game.KarteKlicken(0);
    const Outcome noFit = game.KarteKlicken(21); // a Neun on the Zwei
    EXPECT_EQ(game.ZuegeInRunde(), 2);
    EXPECT_EQ(game.Punktestand(), 0);
    EXPECT_EQ(game.Serie(), 0);
    EXPECT_EQ(game.place(0).state, PlaceState::FaceDown);
    EXPECT_EQ(game.place(21).state, PlaceState::FaceUp);
    EXPECT_EQ(game.openValue(), 2);
    EXPECT_TRUE(faceDown.sounds.empty());
    EXPECT_TRUE(noFit.sounds.empty());
}

TEST_F(ThreeMoves, AnEmptiedPlaceCannotBeClickedAgain)
{
    game.KarteKlicken(18);
    // The second click finds the place emptied and returns before counting.
    game.KarteKlicken(18);
    EXPECT_EQ(game.ZuegeInRunde(), 1);
    EXPECT_EQ(game.Punktestand(), 100);
}

TEST_F(ThreeMoves, TalonAsksWhileACardFitsAndNoChangesNothing)
{
    game.KarteKlicken(18);
    // The open 3 still has the 4 on place 19, so the talon click only asks and changes nothing.
    const Outcome asked = game.TalonKlicken();
    EXPECT_EQ(asked.notice, Notice::TalonQuestion);
    EXPECT_EQ(asked.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_EQ(game.Serie(), 1);
    EXPECT_EQ(game.openValue(), 3);
    EXPECT_EQ(game.displays().talon, 23);

    willDraw({12});
    // Answering yes turns up the 12: the streak ends, the talon display drops to 22 and TalonRest
    // to 40.
    const Outcome turned = game.TalonKlicken(true);
    EXPECT_EQ(turned.notice, Notice::None);
    EXPECT_EQ(game.Serie(), 0);
    EXPECT_EQ(game.openValue(), 12);
    EXPECT_EQ(game.displays().talon, 22);
    EXPECT_EQ(game.TalonRest(), 40);
    EXPECT_EQ(game.ZuegeInRunde(), 1) << "talon clicks are no card clicks";

    // The streak restarts at 1, adding 100 to the earlier 100.
    game.KarteKlicken(27); // the Koenig on the Dame starts the streak again
    EXPECT_EQ(game.Punktestand(), 200);
}

TEST_F(ThreeMoves, TalonTurnsWithoutAskingWhenNothingFits)
{
    willDraw({7});
    // The forced turn opens a 7, and no bottom card is a 6 or an 8, so the plain click that
    // follows turns without asking.
    game.TalonKlicken(true);
    willDraw({6});
    const Outcome turned = game.TalonKlicken();
    EXPECT_EQ(turned.notice, Notice::None);
    EXPECT_EQ(game.openValue(), 6);
}

TEST_F(ThreeMoves, TalonCounterCountsDownToBlankAndEmptyPicture)
{
    willDraw(std::vector<int>(23, Any));
    // 14 turns leave 23 − 14 = 9 in the talon display.
    turnTalon(14);
    EXPECT_EQ(game.displays().talon, 9);
    turnTalon(9);
    // After all 23 turns the display blanks and the talon is marked empty.
    EXPECT_EQ(game.displays().talon, std::nullopt);
    EXPECT_EQ(game.talonState(), TalonState::Empty);
    EXPECT_EQ(game.talonPicture(), PictureId::empty());
    // With 34 cards drawn, 18 stay undrawn.
    EXPECT_EQ(game.TalonRest(), 18) << "one undrawn card for every face-down place";
}

TEST_F(ThreeMoves, ExhaustedTalonStillAsksAndYesOnlyEndsTheStreak)
{
    std::vector<int> talon(22, Any);
    // The last talon card is a 2, so place 18's 3 still fits after the talon is gone.
    talon.push_back(2);
    willDraw(talon);
    turnTalon(23);
    game.KarteKlicken(18);
    const int openCard = game.openCard();
    // The question still comes because a face-up card fits; yes then only resets the streak, since
    // an empty talon draws nothing and runs no loss check.
    EXPECT_EQ(game.TalonKlicken().notice, Notice::TalonQuestion);
    game.TalonKlicken(true);
    EXPECT_EQ(game.Serie(), 0);
    EXPECT_EQ(game.openCard(), openCard);
    EXPECT_EQ(game.phase(), Phase::RoundRunning);
}

TEST(Talon, DoesNothingBeforeTheFirstDeal)
{
    // Without a deal the talon click has no effect, and every picture is a shadow.
    platform::ScriptedRandomSource random;
    Game game(random);
    const Outcome out = game.TalonKlicken(true);
    EXPECT_TRUE(out.sounds.empty());
    EXPECT_EQ(game.talonPicture(), PictureId::shadow());
    EXPECT_EQ(game.openPilePicture(), PictureId::shadow());
    EXPECT_EQ(game.placePicture(27), PictureId::shadow());
}

struct Order {
    std::vector<int> bottom; // values of places 18 and 19
    // Places to click in turn; each one fits the open card left by the click before it.
    std::vector<int> clicks;
};

void PrintTo(const Order& o, std::ostream* os)
{
    *os << "first click " << o.clicks.front();
}

class UncoverOrder : public ScriptedTable, public ::testing::WithParamInterface<Order> {};

// Whichever of places 18 and 19 goes first, place 9 turns up only after both are gone, while place
// 10 stays down because place 20 remains.
TEST_P(UncoverOrder, RemovingBothCoveringPlacesTurnsPlaceNineOnly)
{
    std::vector<int> values = GetParam().bottom;
    // Places 20 to 27, then the open 2, then the 7 drawn for place 9.
    values.insert(values.end(), {13, 13, 13, 13, 11, 11, 11, 11, 2, 7});
    deal(values);
    clickAll(GetParam().clicks);
    EXPECT_EQ(game.place(9).state, PlaceState::FaceUp);
    EXPECT_EQ(game.place(9).value, 7);
    for (int p = 0; p < FirstBottomPlace; ++p) {
        if (p != 9) {
            EXPECT_EQ(game.place(p).state, PlaceState::FaceDown) << "place " << p;
        }
    }
    // Exactly one draw happened, so only one place was uncovered.
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, UncoverOrder,
                         ::testing::Values(Order{{3, 4}, {18, 19}}, Order{{4, 3}, {19, 18}}));

// The talon is exhausted; the Neun removed from place 10 frees places 3 and 4 at once.
// Place 3 turns up a Zwei that fits nothing, place 4 a Zehn that fits.
class TwoPlacesFreed : public ScriptedTable {};

TEST_F(TwoPlacesFreed, RoundGoesOnWhileTheSecondUncoveredCardFits)
{
    std::vector<int> script{3, 4, 5, 6, 13, 13, 13, 13, 14, 14, Any};
    script.insert(script.end(), 22, Any);
    // After the talon cards, whose last one, a 2, becomes the open card, the draws are 7, 9 and 8
    // for places 9, 10 and 11, then 2 and 10 for places 3 and 4.
    script.insert(script.end(), {2, 7, 9, 8, 2, 10});
    deal(script);
    turnTalon(23);
    // Places 9 (a 7 on the 6) and 11 (an 8 on the 7) raise the streak to 6; neither removal alone
    // frees place 3 or 4.
    clickAll({18, 19, 20, 21, 9, 11});
    // Removing place 10 frees places 3 and 4 in one move; the round goes on because place 4's 10
    // fits the open 9.
    const Outcome both = game.KarteKlicken(10);
    EXPECT_FALSE(both.roundLost);
    EXPECT_EQ(game.phase(), Phase::RoundRunning);
    EXPECT_EQ(game.place(3).value, 2);
    EXPECT_EQ(game.place(4).value, 10);
    EXPECT_EQ(game.Serie(), 7);

    // The open 10 now has no partner among the 2 on place 3 and the remaining 13s and 14s, and the
    // talon is empty, so the round is lost.
    const Outcome last = game.KarteKlicken(4);
    EXPECT_TRUE(last.roundLost);
    EXPECT_EQ(last.notice, Notice::RoundLost);
    EXPECT_EQ(random.remaining(), 0u);
}

} // namespace
