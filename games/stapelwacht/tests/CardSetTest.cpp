/*
 * Drives the card-set rules through a scripted table. The chooser opens only until the first card
 * click of a round. A change on a dealt table re-skins places, open pile and talon without
 * touching place states. A change before the first deal waits for the deal, and a stored set of 7
 * falls back to set 1.
 */
#include "stapelwacht/tests/ScriptedTable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stapelwacht;
using namespace stapelwacht::testing_support;
using cards::PictureId;

namespace {

class CardSet : public ScriptedTable {};

// Ten bottom-row values for places 18 to 27, followed by the open card's value, a 2.
const std::vector<int> Deal{3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2};

TEST_F(CardSet, ChooserOpensUntilTheFirstCardClickOfARound)
{
    EXPECT_TRUE(game.KartenbilderKlicken().openChooser) << "before the first round";
    deal(Deal);
    willDraw({7});
    // Turning a talon card leaves the chooser available, because only card clicks lock it.
    game.TalonKlicken(true);
    EXPECT_TRUE(game.KartenbilderKlicken().openChooser) << "talon clicks do not count";

    // Place 5 is face down, yet the click is counted before the face-up check, and that count is
    // what locks the set.
    game.KarteKlicken(5); // a face-down card counts as well
    EXPECT_FALSE(game.KartenbilderWaehlbar());
    const Outcome refused = game.KartenbilderKlicken();
    EXPECT_FALSE(refused.openChooser);
    EXPECT_EQ(refused.notice, Notice::CardSetLocked);
    EXPECT_EQ(refused.sounds, std::vector<shell::Klang>{shell::Klang::Fehler});

    queueDeal(Deal);
    // A confirmed new game deals again and lifts the lock for the fresh round.
    game.NeuesSpielBestaetigt();
    EXPECT_TRUE(game.KartenbilderKlicken().openChooser) << "a new deal opens it again";
}

TEST_F(CardSet, ChangeOnADealtTableReskinsEveryCardAndKeepsStates)
{
    deal(Deal);
    // On a dealt table the change returns true, and NeuerKartensatz records the new set.
    EXPECT_TRUE(game.KartenbilderSetzen(2));
    EXPECT_EQ(game.Kartensatz(), 2);
    EXPECT_EQ(game.NeuerKartensatz(), 2);
    for (int p = 0; p < FirstBottomPlace; ++p) {
        EXPECT_EQ(game.place(p).state, PlaceState::FaceDown);
        EXPECT_EQ(game.placePicture(p), PictureId::back(2));
    }
    EXPECT_EQ(game.placePicture(18), PictureId::face(2, game.place(18).card));
    EXPECT_EQ(game.openPilePicture(), PictureId::face(2, game.openCard()));
    EXPECT_EQ(game.talonPicture(), PictureId::back(2));
}

TEST_F(CardSet, ChangeBeforeTheFirstDealKeepsShadowsAndTheFile)
{
    // Without a deal the set is taken, but KartenbilderSetzen returns false and the pictures stay
    // shadows until the deal uses set 3.
    EXPECT_FALSE(game.KartenbilderSetzen(3)) << "the setting file is not written";
    EXPECT_EQ(game.Kartensatz(), 3);
    EXPECT_EQ(game.placePicture(0), PictureId::shadow());
    EXPECT_EQ(game.talonPicture(), PictureId::shadow());
    deal(Deal);
    EXPECT_EQ(game.placePicture(0), PictureId::back(3));
    EXPECT_EQ(game.placePicture(27), PictureId::face(3, game.place(27).card));
}

TEST_F(CardSet, ChoosingTheSetInUseOrNoSetChangesNothing)
{
    deal(Deal);
    EXPECT_FALSE(game.KartenbilderSetzen(1));
    // Set 4 is refused just like the set already in use, so NeuerKartensatz stays 0.
    EXPECT_FALSE(game.KartenbilderSetzen(4));
    EXPECT_EQ(game.Kartensatz(), 1);
    EXPECT_EQ(game.NeuerKartensatz(), 0);
}

TEST_F(CardSet, ExhaustedTalonStaysEmptyThroughAChange)
{
    deal(Deal);
    // The deal draws 11 cards and leaves 18 places face down; 23 talon turns bring the total to
    // 52, which exhausts the talon.
    willDraw(std::vector<int>(23, Any));
    turnTalon(23);
    game.KartenbilderSetzen(2);
    EXPECT_EQ(game.talonPicture(), PictureId::empty());
}

TEST_F(CardSet, SetFromTheSettingFileOutsideTheSetsCountsAsOne)
{
    game.setKartensatz(3);
    EXPECT_EQ(game.Kartensatz(), 3);
    // A set of 7 read from the setting file falls back to set 1.
    game.setKartensatz(7);
    EXPECT_EQ(game.Kartensatz(), 1);
}

} // namespace
