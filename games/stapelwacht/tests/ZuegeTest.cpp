#include "stapelwacht/tests/SpielFixture.h"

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
class ThreeMoves : public SpielFixture {
protected:
    Ergebnis dealt;
    void SetUp() override { dealt = deal({3, 4, 5, 9, 9, 11, 11, 11, 11, 13, 2}); }
};

TEST_F(ThreeMoves, DealLaysTheBottomRowFaceUpAndReservesTheRest)
{
    EXPECT_EQ(dealt.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_EQ(spiel.phase(), Phase::RoundRunning);
    EXPECT_TRUE(spiel.SpielLaeuft());
    for (int p = 0; p < FirstBottomPlace; ++p) {
        EXPECT_EQ(spiel.place(p).state, PlaceState::FaceDown);
        EXPECT_EQ(spiel.placePicture(p), PictureId::back(1));
    }
    EXPECT_EQ(spiel.place(18).card, 2); // Karo Drei
    EXPECT_EQ(spiel.place(18).value, 3);
    EXPECT_EQ(spiel.place(22).card, 21); // the second Neun is Herz
    EXPECT_EQ(spiel.place(27).value, 13);
    EXPECT_EQ(spiel.placePicture(22), PictureId::face(1, 21));
    EXPECT_EQ(spiel.openCard(), 1);
    EXPECT_EQ(spiel.openValue(), 2);
    EXPECT_EQ(spiel.openPilePicture(), PictureId::face(1, 1));
    EXPECT_EQ(spiel.talonPicture(), PictureId::back(1));
    EXPECT_EQ(spiel.Karten().anzahlGezogen(), 11);
    EXPECT_EQ(spiel.displays().talon, 23);
    EXPECT_EQ(spiel.displays().round, 1);
    EXPECT_EQ(spiel.displays().maxRounds, 3);
    EXPECT_EQ(spiel.TalonRest(), 41);
}

TEST_F(ThreeMoves, StreakScoresOneTwoThreeHundredAndUncoversFreedPlaces)
{
    willDraw({8, 8}); // places 9 and 10
    spiel.KarteKlicken(18);
    EXPECT_EQ(spiel.Punktestand(), 100);
    EXPECT_EQ(spiel.place(9).state, PlaceState::FaceDown);
    spiel.KarteKlicken(19);
    EXPECT_EQ(spiel.Punktestand(), 300);
    EXPECT_EQ(spiel.place(9).state, PlaceState::FaceUp);
    EXPECT_EQ(spiel.place(9).value, 8);
    EXPECT_EQ(spiel.place(10).state, PlaceState::FaceDown);
    spiel.KarteKlicken(20);
    EXPECT_EQ(spiel.Punktestand(), 600);
    EXPECT_EQ(spiel.displays().score, 600);
    EXPECT_EQ(spiel.Serie(), 3);
    EXPECT_EQ(spiel.place(10).state, PlaceState::FaceUp);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(spiel.placePicture(20), PictureId::empty());
    EXPECT_EQ(spiel.platzPosition(20), OffTable);
    EXPECT_EQ(spiel.platzPosition(21), KartenPlatzPosition(21));
    EXPECT_EQ(spiel.openPilePicture(), PictureId::face(1, spiel.place(20).card));
    EXPECT_EQ(spiel.openValue(), 5);
    EXPECT_EQ(spiel.displays().talon, 23) << "uncovering does not take from the talon";
    EXPECT_EQ(spiel.TalonRest(), 39);
}

TEST_F(ThreeMoves, ClicksThatMoveNothingOnlyCount)
{
    const Ergebnis faceDown = spiel.KarteKlicken(0);
    const Ergebnis noFit = spiel.KarteKlicken(21); // a Neun on the Zwei
    EXPECT_EQ(spiel.ZuegeInRunde(), 2);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.Serie(), 0);
    EXPECT_EQ(spiel.place(0).state, PlaceState::FaceDown);
    EXPECT_EQ(spiel.place(21).state, PlaceState::FaceUp);
    EXPECT_EQ(spiel.openValue(), 2);
    EXPECT_TRUE(faceDown.sounds.empty());
    EXPECT_TRUE(noFit.sounds.empty());
}

TEST_F(ThreeMoves, AnEmptiedPlaceCannotBeClickedAgain)
{
    spiel.KarteKlicken(18);
    spiel.KarteKlicken(18);
    EXPECT_EQ(spiel.ZuegeInRunde(), 1);
    EXPECT_EQ(spiel.Punktestand(), 100);
}

TEST_F(ThreeMoves, TalonAsksWhileACardFitsAndNoChangesNothing)
{
    spiel.KarteKlicken(18);
    const Ergebnis asked = spiel.TalonKlicken();
    EXPECT_EQ(asked.meldung, Meldung::TalonFrage);
    EXPECT_EQ(asked.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_EQ(spiel.Serie(), 1);
    EXPECT_EQ(spiel.openValue(), 3);
    EXPECT_EQ(spiel.displays().talon, 23);

    willDraw({12});
    const Ergebnis turned = spiel.TalonKlicken(true);
    EXPECT_EQ(turned.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.Serie(), 0);
    EXPECT_EQ(spiel.openValue(), 12);
    EXPECT_EQ(spiel.displays().talon, 22);
    EXPECT_EQ(spiel.TalonRest(), 40);
    EXPECT_EQ(spiel.ZuegeInRunde(), 1) << "talon clicks are no card clicks";

    spiel.KarteKlicken(27); // the Koenig on the Dame starts the streak again
    EXPECT_EQ(spiel.Punktestand(), 200);
}

TEST_F(ThreeMoves, TalonTurnsWithoutAskingWhenNothingFits)
{
    willDraw({7});
    spiel.TalonKlicken(true);
    willDraw({6});
    const Ergebnis turned = spiel.TalonKlicken();
    EXPECT_EQ(turned.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.openValue(), 6);
}

TEST_F(ThreeMoves, TalonCounterCountsDownToBlankAndEmptyPicture)
{
    willDraw(std::vector<int>(23, Any));
    turnTalon(14);
    EXPECT_EQ(spiel.displays().talon, 9);
    turnTalon(9);
    EXPECT_EQ(spiel.displays().talon, std::nullopt);
    EXPECT_EQ(spiel.talonState(), TalonState::Empty);
    EXPECT_EQ(spiel.talonPicture(), PictureId::empty());
    EXPECT_EQ(spiel.TalonRest(), 18) << "one undrawn card for every face-down place";
}

TEST_F(ThreeMoves, ExhaustedTalonStillAsksAndYesOnlyEndsTheStreak)
{
    std::vector<int> talon(22, Any);
    talon.push_back(2);
    willDraw(talon);
    turnTalon(23);
    spiel.KarteKlicken(18);
    const int openCard = spiel.openCard();
    EXPECT_EQ(spiel.TalonKlicken().meldung, Meldung::TalonFrage);
    spiel.TalonKlicken(true);
    EXPECT_EQ(spiel.Serie(), 0);
    EXPECT_EQ(spiel.openCard(), openCard);
    EXPECT_EQ(spiel.phase(), Phase::RoundRunning);
}

TEST(Talon, DoesNothingBeforeTheFirstDeal)
{
    platform::ScriptedRandomSource random;
    Spiel spiel(random);
    const Ergebnis out = spiel.TalonKlicken(true);
    EXPECT_TRUE(out.sounds.empty());
    EXPECT_EQ(spiel.talonPicture(), PictureId::shadow());
    EXPECT_EQ(spiel.openPilePicture(), PictureId::shadow());
    EXPECT_EQ(spiel.placePicture(27), PictureId::shadow());
}

struct Order {
    std::vector<int> bottom; // values of places 18 and 19
    std::vector<int> clicks;
};

void PrintTo(const Order& o, std::ostream* os)
{
    *os << "first click " << o.clicks.front();
}

class UncoverOrder : public SpielFixture, public ::testing::WithParamInterface<Order> {};

TEST_P(UncoverOrder, RemovingBothCoveringPlacesTurnsPlaceNineOnly)
{
    std::vector<int> values = GetParam().bottom;
    values.insert(values.end(), {13, 13, 13, 13, 11, 11, 11, 11, 2, 7});
    deal(values);
    clickAll(GetParam().clicks);
    EXPECT_EQ(spiel.place(9).state, PlaceState::FaceUp);
    EXPECT_EQ(spiel.place(9).value, 7);
    for (int p = 0; p < FirstBottomPlace; ++p) {
        if (p != 9) {
            EXPECT_EQ(spiel.place(p).state, PlaceState::FaceDown) << "place " << p;
        }
    }
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, UncoverOrder,
                         ::testing::Values(Order{{3, 4}, {18, 19}}, Order{{4, 3}, {19, 18}}));

// The talon is exhausted; the Neun removed from place 10 frees places 3 and 4 at once.
// Place 3 turns up a Zwei that fits nothing, place 4 a Zehn that fits.
class TwoPlacesFreed : public SpielFixture {};

TEST_F(TwoPlacesFreed, RoundGoesOnWhileTheSecondUncoveredCardFits)
{
    std::vector<int> script{3, 4, 5, 6, 13, 13, 13, 13, 14, 14, Any};
    script.insert(script.end(), 22, Any);
    script.insert(script.end(), {2, 7, 9, 8, 2, 10});
    deal(script);
    turnTalon(23);
    clickAll({18, 19, 20, 21, 9, 11});
    const Ergebnis both = spiel.KarteKlicken(10);
    EXPECT_FALSE(both.rundeVerloren);
    EXPECT_EQ(spiel.phase(), Phase::RoundRunning);
    EXPECT_EQ(spiel.place(3).value, 2);
    EXPECT_EQ(spiel.place(4).value, 10);
    EXPECT_EQ(spiel.Serie(), 7);

    const Ergebnis last = spiel.KarteKlicken(4);
    EXPECT_TRUE(last.rundeVerloren);
    EXPECT_EQ(last.meldung, Meldung::RundeVerloren);
    EXPECT_EQ(random.remaining(), 0u);
}

} // namespace
