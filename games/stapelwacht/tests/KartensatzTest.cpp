#include "stapelwacht/tests/SpielFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stapelwacht;
using namespace stapelwacht::testing_support;
using cards::PictureId;

namespace {

class CardSet : public SpielFixture {};

const std::vector<int> Deal{3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2};

TEST_F(CardSet, ChooserOpensUntilTheFirstCardClickOfARound)
{
    EXPECT_TRUE(spiel.KartenbilderKlicken().kartenbilderWaehlen) << "before the first round";
    deal(Deal);
    willDraw({7});
    spiel.TalonKlicken(true);
    EXPECT_TRUE(spiel.KartenbilderKlicken().kartenbilderWaehlen) << "talon clicks do not count";

    spiel.KarteKlicken(5); // a face-down card counts as well
    EXPECT_FALSE(spiel.KartenbilderWaehlbar());
    const Ergebnis refused = spiel.KartenbilderKlicken();
    EXPECT_FALSE(refused.kartenbilderWaehlen);
    EXPECT_EQ(refused.meldung, Meldung::KartensatzGesperrt);
    EXPECT_EQ(refused.sounds, std::vector<shell::Klang>{shell::Klang::Fehler});

    queueDeal(Deal);
    spiel.NeuesSpielBestaetigt();
    EXPECT_TRUE(spiel.KartenbilderKlicken().kartenbilderWaehlen) << "a new deal opens it again";
}

TEST_F(CardSet, ChangeOnADealtTableReskinsEveryCardAndKeepsStates)
{
    deal(Deal);
    EXPECT_TRUE(spiel.KartenbilderSetzen(2));
    EXPECT_EQ(spiel.Kartensatz(), 2);
    EXPECT_EQ(spiel.NeuerKartensatz(), 2);
    for (int p = 0; p < FirstBottomPlace; ++p) {
        EXPECT_EQ(spiel.place(p).state, PlaceState::FaceDown);
        EXPECT_EQ(spiel.placePicture(p), PictureId::back(2));
    }
    EXPECT_EQ(spiel.placePicture(18), PictureId::face(2, spiel.place(18).card));
    EXPECT_EQ(spiel.openPilePicture(), PictureId::face(2, spiel.openCard()));
    EXPECT_EQ(spiel.talonPicture(), PictureId::back(2));
}

TEST_F(CardSet, ChangeBeforeTheFirstDealKeepsShadowsAndTheFile)
{
    EXPECT_FALSE(spiel.KartenbilderSetzen(3)) << "the setting file is not written";
    EXPECT_EQ(spiel.Kartensatz(), 3);
    EXPECT_EQ(spiel.placePicture(0), PictureId::shadow());
    EXPECT_EQ(spiel.talonPicture(), PictureId::shadow());
    deal(Deal);
    EXPECT_EQ(spiel.placePicture(0), PictureId::back(3));
    EXPECT_EQ(spiel.placePicture(27), PictureId::face(3, spiel.place(27).card));
}

TEST_F(CardSet, ChoosingTheSetInUseOrNoSetChangesNothing)
{
    deal(Deal);
    EXPECT_FALSE(spiel.KartenbilderSetzen(1));
    EXPECT_FALSE(spiel.KartenbilderSetzen(4));
    EXPECT_EQ(spiel.Kartensatz(), 1);
    EXPECT_EQ(spiel.NeuerKartensatz(), 0);
}

TEST_F(CardSet, ExhaustedTalonStaysEmptyThroughAChange)
{
    deal(Deal);
    willDraw(std::vector<int>(23, Any));
    turnTalon(23);
    spiel.KartenbilderSetzen(2);
    EXPECT_EQ(spiel.talonPicture(), PictureId::empty());
}

TEST_F(CardSet, SetFromTheSettingFileOutsideTheSetsCountsAsOne)
{
    spiel.setKartensatz(3);
    EXPECT_EQ(spiel.Kartensatz(), 3);
    spiel.setKartensatz(7);
    EXPECT_EQ(spiel.Kartensatz(), 1);
}

} // namespace
