#pragma once

#include "cards/core/CardPictures.h"

#include <QPixmap>

#include <optional>

// The picture stores of the three card-picture sets, the card backs and the blinking
// arrow. Every picture is one QPixmap loaded once per run and shared: a place that
// shows it holds that very pixmap (same cacheKey), so what a place shows maps back to
// its PictureId. The empty picture is the null pixmap, as is a place never given one.
// The pictures load on first use, which needs a QGuiApplication.
namespace cards {

class CardPictureStore {
public:
    int set() const { return set_; }

    // imgKarte(card): the face of card 1 to 52; index 0 or one beyond 52 gives imgNichts.
    const QPixmap& imgKarte(int card) const;
    const QPixmap& imgBack() const;

    // The shadow, the empty picture and the plain white card are set 1's in every store.
    const QPixmap& imgSchatten() const;
    const QPixmap& imgNichts() const;
    const QPixmap& imgLeer() const;

private:
    friend const CardPictureStore& cardPictureStore(int set);
    explicit CardPictureStore(int set) : set_(set) {}

    int set_;
};

// The store of set 1 (frmKarten52), 2 (frmKartenBild) or 3 (frmKartenJoker); any other
// number gives the set-1 store.
const CardPictureStore& cardPictureStore(int set);

// Whether the pictures of set 1 to 3 are in memory: a set loads when it is first used.
bool isSetLoaded(int set);

// imgBack(set) of the backs store frmBack: the same pixmaps as the set stores' backs.
const QPixmap& backOfSet(int set);

// imgPfeil(0) and imgPfeil(1) of frmPfeile are the two frames of the blinking arrow;
// imgPfeil(2), like any other index, holds no picture.
const QPixmap& imgPfeil(int frame);
// Milliseconds between the arrow's two frames.
inline constexpr int PfeilTakt = 300;

const QPixmap& pixmapOf(const PictureId& id);

// The id of the store picture that pixmap is (by identity, not by its pixels); nothing
// for a pixmap no store holds.
std::optional<PictureId> pictureIdOf(const QPixmap& pixmap);

} // namespace cards
