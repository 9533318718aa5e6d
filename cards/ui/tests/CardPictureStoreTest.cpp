/*
 * Tests the shared card picture stores: each set loads only on first use, each set has its own
 * sizes, the shared pictures and arrow frames are as expected, and every PictureId maps to exactly
 * one pixmap object. Identity is checked by cacheKey and address, never by pixels, so a pixel copy
 * maps to no id. The stores live for the whole program, so the loading test must run first in the
 * file, because later tests load every set. Helpers count red and dark pixels to check that the
 * faces follow the card numbering.
 */
#include "cards/ui/CardPictureStore.h"
#include "cards/core/CardNumbers.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <set>

namespace cards {
namespace {

// Expected face and back sizes of one set in pixels.
struct SetSizes {
    int set;
    QSize face;
    QSize back;
};

// Set 3 is the only one whose back is smaller than its faces, 2 pixels shorter.
const SetSizes kSets[] = {
    {1, {71, 95}, {71, 95}},
    {2, {71, 96}, {71, 96}},
    {3, {70, 110}, {70, 108}},
};

// Nearly opaque, strongly red, with little green or blue.
bool isRed(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

bool hasRed(const QPixmap& pixmap)
{
    // Converted to ARGB32 first, so that pixel() returns the alpha for every source format.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isRed(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// Pixels clearly darker or more coloured than the white of the card.
int ink(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Only nearly opaque pixels with a grey value under 200 count; transparent corners add
            // nothing.
            count += qAlpha(p) > 200 && qGray(p) < 200 ? 1 : 0;
        }
    }
    return count;
}

std::vector<PictureId> allIds()
{
    // The three shared ids come first, then for each set its back and CardCount faces.
    std::vector<PictureId> ids{PictureId::shadow(), PictureId::empty(), PictureId::emptyCard()};
    for (int set = 1; set <= SetCount; ++set) {
        ids.push_back(PictureId::back(set));
        for (int card = 1; card <= CardCount; ++card) {
            ids.push_back(PictureId::face(set, card));
        }
    }
    return ids;
}

// First in the file: the stores live for the whole test program.
TEST(CardPictureStore, OnlyTheSetInUseIsLoaded)
{
    // A shared picture is asked for first, to show that it loads no set.
    EXPECT_FALSE(cardPictureStore(1).imgSchatten().isNull());
    EXPECT_FALSE(isSetLoaded(1) || isSetLoaded(2) || isSetLoaded(3))
        << "the shared pictures bring no set with them";
    const QPixmap& face = cardPictureStore(2).imgKarte(5);
    EXPECT_TRUE(isSetLoaded(2));
    EXPECT_FALSE(isSetLoaded(1));
    EXPECT_FALSE(isSetLoaded(3));
    EXPECT_EQ(pictureIdOf(face), PictureId::face(2, 5));
    // A second request returns the same pixmap object, so the set was not loaded twice.
    EXPECT_EQ(cardPictureStore(2).imgKarte(5).cacheKey(), face.cacheKey()) << "loaded once";
}

TEST(CardPictureStore, EachSetHasItsSizes)
{
    for (const SetSizes& expected : kSets) {
        SCOPED_TRACE(expected.set);
        const CardPictureStore& store = cardPictureStore(expected.set);
        EXPECT_EQ(store.set(), expected.set);
        for (int card = 1; card <= CardCount; ++card) {
            EXPECT_EQ(store.imgKarte(card).size(), expected.face) << "card " << card;
        }
        EXPECT_EQ(store.imgBack().size(), expected.back);
        // backOfSet hands out the very pixmap the store holds.
        EXPECT_EQ(backOfSet(expected.set).cacheKey(), store.imgBack().cacheKey());
    }
}

TEST(CardPictureStore, SharedPicturesAreSetOnesInEveryStore)
{
    const CardPictureStore& first = cardPictureStore(1);
    EXPECT_EQ(first.imgSchatten().size(), QSize(60, 94));
    EXPECT_EQ(first.imgLeer().size(), QSize(71, 95));
    // The nothing picture is a null pixmap, shared by every store.
    EXPECT_TRUE(first.imgNichts().isNull());
    for (int set = 2; set <= SetCount; ++set) {
        const CardPictureStore& store = cardPictureStore(set);
        EXPECT_EQ(store.imgSchatten().cacheKey(), first.imgSchatten().cacheKey());
        EXPECT_EQ(store.imgLeer().cacheKey(), first.imgLeer().cacheKey());
        EXPECT_EQ(store.imgNichts().cacheKey(), first.imgNichts().cacheKey());
    }
}

TEST(CardPictureStore, ArrowHasTwoFramesAndAnEmptyThird)
{
    EXPECT_EQ(imgPfeil(0).size(), QSize(33, 24));
    EXPECT_EQ(imgPfeil(1).size(), QSize(33, 24));
    EXPECT_NE(imgPfeil(0).cacheKey(), imgPfeil(1).cacheKey());
    EXPECT_NE(imgPfeil(0).toImage(), imgPfeil(1).toImage());
    // Only frames 0 and 1 exist; 2, 3 and negative frames give a null pixmap.
    for (int frame : {2, -1, 3}) {
        EXPECT_TRUE(imgPfeil(frame).isNull()) << frame;
    }
}

TEST(CardPictureStore, FacesAreDistinctObjectsAndPictures)
{
    std::set<qint64> keys;
    for (int set = 1; set <= SetCount; ++set) {
        const CardPictureStore& store = cardPictureStore(set);
        std::vector<QImage> images;
        for (int card = 1; card <= CardCount; ++card) {
            keys.insert(store.imgKarte(card).cacheKey());
            const QImage image = store.imgKarte(card).toImage();
            // Each face is compared with every earlier face of the same set.
            for (std::size_t other = 0; other < images.size(); ++other) {
                EXPECT_NE(image, images[other])
                    << "set " << set << ": card " << card << " looks like card " << other + 1;
            }
            images.push_back(image);
        }
    }
    // Every face in every set has its own cacheKey: SetCount times CardCount keys.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(SetCount * CardCount));
}

// Pip cards and aces of Karo and Herz show red, those of Pik and Kreuz none; from the
// Zwei up to the Zehn every rank has more pips, so more ink, than the one below.
TEST(CardPictureStore, FacesFollowTheCardNumbering)
{
    for (int set = 1; set <= SetCount; ++set) {
        const CardPictureStore& store = cardPictureStore(set);
        for (int card = 1; card <= CardCount; ++card) {
            const Rank rank = rankOf(card);
            // Court cards are skipped; only aces and pip cards are checked for colour.
            if (rank >= Rank::Bube && rank <= Rank::Koenig) {
                continue;
            }
            const Suit suit = suitOf(card);
            const bool red = suit == Suit::Karo || suit == Suit::Herz;
            EXPECT_EQ(hasRed(store.imgKarte(card)), red) << "set " << set << ", card " << card;
            // Compares each rank above Zwei up to Zehn with card - 1, which relies on consecutive
            // card numbers holding consecutive ranks within a suit.
            if (rank > Rank::Zwei && rank <= Rank::Zehn) {
                EXPECT_GT(ink(store.imgKarte(card)), ink(store.imgKarte(card - 1)))
                    << "set " << set << ", card " << card;
            }
        }
    }
}

TEST(CardPictureStore, EveryIdMapsToItsOwnPixmapAndBack)
{
    std::set<qint64> keys;
    for (const PictureId& id : allIds()) {
        SCOPED_TRACE(id.toString());
        const QPixmap& pixmap = pixmapOf(id);
        // Each call returns a reference to the same stored pixmap, not a new one.
        EXPECT_EQ(&pixmapOf(id), &pixmap);
        keys.insert(pixmap.cacheKey());
        EXPECT_EQ(pictureIdOf(pixmap), id);

        QLabel place;
        place.setPixmap(pixmap);
        // The id survives a trip through a QLabel, because the label's pixmap keeps the cacheKey.
        EXPECT_EQ(pictureIdOf(place.pixmap()), id);
    }
    EXPECT_EQ(keys.size(), allIds().size());
}

TEST(CardPictureStore, StoreSlotsAreTheIdsPictures)
{
    for (int set = 1; set <= SetCount; ++set) {
        const CardPictureStore& store = cardPictureStore(set);
        for (int card = 1; card <= CardCount; ++card) {
            EXPECT_EQ(pictureIdOf(store.imgKarte(card)), PictureId::face(set, card));
        }
        EXPECT_EQ(pictureIdOf(store.imgBack()), PictureId::back(set));
        EXPECT_EQ(pictureIdOf(store.imgSchatten()), PictureId::shadow());
        EXPECT_EQ(pictureIdOf(store.imgLeer()), PictureId::emptyCard());
        EXPECT_EQ(pictureIdOf(store.imgNichts()), PictureId::empty());
    }
}

TEST(CardPictureStore, IdentityIsNotPixels)
{
    const QPixmap& face = cardPictureStore(2).imgKarte(5);
    // A deep copy has the same pixels but a new cacheKey, so it maps to no id.
    const QPixmap samePixels = QPixmap::fromImage(face.toImage().copy());
    EXPECT_EQ(pictureIdOf(samePixels), std::nullopt);
    EXPECT_EQ(pictureIdOf(imgPfeil(0)), std::nullopt);
    // The same card number in sets 1 and 2 maps to different ids.
    EXPECT_NE(pictureIdOf(face), pictureIdOf(cardPictureStore(1).imgKarte(5)));
}

TEST(CardPictureStore, BadSetCountsAsSetOne)
{
    // Each out-of-range set, including 0, negatives and large values, returns the very store of
    // set 1.
    for (int set : {0, 4, -1, 32767}) {
        const CardPictureStore& store = cardPictureStore(set);
        EXPECT_EQ(&store, &cardPictureStore(1)) << set;
        EXPECT_EQ(store.set(), 1);
        EXPECT_EQ(backOfSet(set).cacheKey(), cardPictureStore(1).imgBack().cacheKey());
    }
}

// Index 0 and indexes past the last card show nothing, like a place never given a picture.
TEST(CardPictureStore, NoCardShowsNothing)
{
    // Card numbers outside the deck give a null pixmap that maps to the empty id.
    for (int card : {0, 53, 60, -1}) {
        const QPixmap& pixmap = cardPictureStore(3).imgKarte(card);
        EXPECT_TRUE(pixmap.isNull()) << card;
        EXPECT_EQ(pictureIdOf(pixmap), PictureId::empty()) << card;
    }
    QLabel place;
    place.setPixmap(cardPictureStore(1).imgKarte(7));
    place.setPixmap(cardPictureStore(1).imgNichts());
    EXPECT_TRUE(place.pixmap().isNull());
    EXPECT_EQ(pictureIdOf(place.pixmap()), PictureId::empty());
    // Even a fresh label's null pixmap counts as the empty picture.
    EXPECT_EQ(pictureIdOf(QLabel().pixmap()), PictureId::empty());
}

} // namespace
} // namespace cards
