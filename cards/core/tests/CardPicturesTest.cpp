/*
 * Checks PictureId equality across kind, set and card. It also checks the fixed set 1 of the
 * shadow, empty and empty-card pictures, the accessors and text of a face, and the refusal of bad
 * sets and cards.
 */
#include "cards/core/CardPictures.h"

#include <gtest/gtest.h>

#include <stdexcept>

using cards::PictureId;

namespace {

TEST(CardPictures, SamePictureComparesEqualOtherSetDoesNot)
{
    EXPECT_EQ(PictureId::face(1, 13), PictureId::face(1, 13));
    // The same card in another set is another picture.
    EXPECT_NE(PictureId::face(2, 13), PictureId::face(1, 13));
    EXPECT_NE(PictureId::face(1, 12), PictureId::face(1, 13));
    EXPECT_EQ(PictureId::back(3), PictureId::back(3));
    EXPECT_NE(PictureId::back(1), PictureId::back(2));
    // A back and a face of the same set differ in kind and in card, 0 against 1.
    EXPECT_NE(PictureId::back(1), PictureId::face(1, 1));
}

TEST(CardPictures, ShadowEmptyAndEmptyCardAreSetOnesAndDistinct)
{
    EXPECT_EQ(PictureId::shadow().set(), 1);
    EXPECT_EQ(PictureId::empty().set(), 1);
    EXPECT_EQ(PictureId::emptyCard().set(), 1);
    // All three share set 1 and card 0, so only their kinds tell them apart.
    EXPECT_NE(PictureId::shadow(), PictureId::empty());
    EXPECT_NE(PictureId::empty(), PictureId::emptyCard());
    EXPECT_NE(PictureId::shadow(), PictureId::emptyCard());
    EXPECT_EQ(PictureId::empty(), PictureId::empty());
}

TEST(CardPictures, FaceKnowsItsSetAndCard)
{
    const PictureId face = PictureId::face(2, 40);
    EXPECT_EQ(face.kind(), PictureId::Kind::Face);
    EXPECT_EQ(face.set(), 2);
    EXPECT_EQ(face.card(), 40);
    EXPECT_EQ(face.toString(), "face 2/40");
    // Only faces carry a card; a back reports 0.
    EXPECT_EQ(PictureId::back(3).card(), 0);
}

TEST(CardPictures, UnknownSetOrCardIsRefused)
{
    // Sets 0 and 4 and cards 0 and 53 each lie one step outside the valid range.
    EXPECT_THROW(PictureId::face(0, 1), std::out_of_range);
    EXPECT_THROW(PictureId::face(4, 1), std::out_of_range);
    EXPECT_THROW(PictureId::face(1, 0), std::out_of_range);
    EXPECT_THROW(PictureId::face(1, 53), std::out_of_range);
    EXPECT_THROW(PictureId::back(4), std::out_of_range);
    EXPECT_FALSE(cards::isCardSet(0));
    EXPECT_TRUE(cards::isCardSet(3));
}

} // namespace
