/*
 * Loads every card picture from the resources into one shared set of pixmaps and hands out
 * references to them, so each picture exists once per run. The pictures shared by all sets load
 * together on the first call of pictures(). Each set's faces and back load when setPictures first
 * asks for that set. Every pixmap loaded is entered in a map from its cacheKey to its PictureId,
 * so pixmapOf (id to pixmap) and pictureIdOf (pixmap to id) undo each other. The stores only hold
 * a set number and read everything through these helpers.
 */
#include "cards/ui/CardPictureStore.h"

#include "cards/core/CardNumbers.h"
#include "shell/ui/Bild.h"

#include <QImage>
#include <QString>
#include <QtDebug>

#include <array>
#include <unordered_map>

namespace cards {

namespace {

// One set's 52 faces and its back; loaded stays false until loadSet has filled them.
struct SetPictures {
    bool loaded = false;
    std::array<QPixmap, CardCount> faces;
    QPixmap back;
};

// The pictures of the stores, loaded from the resources on first use: the shared ones
// together, each set's when that set is first asked for.
struct Pictures {
    std::array<SetPictures, SetCount> sets;
    QPixmap shadow;
    QPixmap emptyCard;
    QPixmap nothing;
    std::array<QPixmap, 2> arrows;
    // Keyed by QPixmap::cacheKey, so a place's pixmap is found by identity rather than by its
    // pixels; emplace keeps the first entry if a key came twice.
    std::unordered_map<qint64, PictureId> ids;
};

// A missing picture would be a null pixmap and so compare equal to the empty picture;
// a grey stand-in keeps every slot its own object.
QPixmap load(const QString& name, QSize expected)
{
    QImage image = shell::bildImage(QStringLiteral(":/cards/") + name);
    if (image.isNull()) {
        qWarning("card picture %s is missing", qPrintable(name));
        image = QImage(expected, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::lightGray);
    }
    return QPixmap::fromImage(image);
}

// Indexed by set - 1, so only sets 1 to 3 are valid here; callers pass a set already checked by
// validSet.
QSize faceSize(int set)
{
    static const QSize sizes[] = {{71, 95}, {71, 96}, {70, 110}};
    return sizes[set - 1];
}

QSize backSize(int set)
{
    static const QSize sizes[] = {{71, 95}, {71, 96}, {70, 108}};
    return sizes[set - 1];
}

void loadSet(Pictures& all, int set)
{
    const QString folder = QStringLiteral("set%1/").arg(set);
    SetPictures& pictures = all.sets[static_cast<std::size_t>(set - 1)];
    pictures.loaded = true;
    for (int card = 1; card <= CardCount; ++card) {
        QPixmap& face = pictures.faces[static_cast<std::size_t>(card - 1)];
        // The number is padded to two digits, so set 2's card 7 is read from "set2/card_07.png".
        face = load(folder + QStringLiteral("card_%1.png").arg(card, 2, 10, QLatin1Char('0')),
                    faceSize(set));
        all.ids.emplace(face.cacheKey(), PictureId::face(set, card));
    }
    pictures.back = load(folder + QStringLiteral("back.png"), backSize(set));
    all.ids.emplace(pictures.back.cacheKey(), PictureId::back(set));
}

Pictures loadShared()
{
    Pictures all;
    all.shadow = load(QStringLiteral("set1/shadow.png"), {60, 94});
    all.emptyCard = load(QStringLiteral("set1/empty_card.png"), faceSize(1));
    all.arrows[0] = load(QStringLiteral("arrows/arrow_0.png"), {33, 24});
    all.arrows[1] = load(QStringLiteral("arrows/arrow_1.png"), {33, 24});
    all.ids.emplace(all.shadow.cacheKey(), PictureId::shadow());
    all.ids.emplace(all.emptyCard.cacheKey(), PictureId::emptyCard());
    // The null pixmap is entered too, so a place showing no picture maps back to the empty id.
    all.ids.emplace(all.nothing.cacheKey(), PictureId::empty());
    return all;
}

Pictures& pictures()
{
    // A function-local static, built once on first use; every later call returns the same object,
    // so the references handed out stay valid for the whole run.
    static Pictures all = loadShared();
    return all;
}

int validSet(int set)
{
    // Any number outside 1 to 3, such as 0 or 4, falls back to set 1, the same rule
    // cardPictureStore uses.
    return isCardSet(set) ? set : 1;
}

const SetPictures& setPictures(int set)
{
    Pictures& all = pictures();
    const int valid = validSet(set);
    SetPictures& pictures = all.sets[static_cast<std::size_t>(valid - 1)];
    // The lazy load of one set. A request for set 5 loads and returns set 1.
    if (!pictures.loaded) {
        loadSet(all, valid);
    }
    return pictures;
}

} // namespace

const QPixmap& CardPictureStore::imgKarte(int card) const
{
    // A number that is not a card returns the null pixmap without loading any set.
    if (!isCard(card)) {
        return imgNichts();
    }
    return setPictures(set_).faces[static_cast<std::size_t>(card - 1)];
}

const QPixmap& CardPictureStore::imgBack() const
{
    return setPictures(set_).back;
}

const QPixmap& CardPictureStore::imgSchatten() const
{
    return pictures().shadow;
}

const QPixmap& CardPictureStore::imgNichts() const
{
    return pictures().nothing;
}

const QPixmap& CardPictureStore::imgLeer() const
{
    return pictures().emptyCard;
}

const CardPictureStore& cardPictureStore(int set)
{
    // Three stores built once; the returned reference never dangles, and set 9 gets stores[0].
    static const CardPictureStore stores[] = {CardPictureStore(1), CardPictureStore(2),
                                              CardPictureStore(3)};
    return stores[validSet(set) - 1];
}

bool isSetLoaded(int set)
{
    // Checks the range before indexing and never triggers a set load, though calling pictures()
    // still loads the shared pictures.
    return isCardSet(set) && pictures().sets[static_cast<std::size_t>(set - 1)].loaded;
}

const QPixmap& backOfSet(int set)
{
    return setPictures(set).back;
}

const QPixmap& imgPfeil(int frame)
{
    // Only frames 0 and 1 have pictures; every other frame gets the null pixmap.
    if (frame == 0 || frame == 1) {
        return pictures().arrows[static_cast<std::size_t>(frame)];
    }
    return pictures().nothing;
}

const QPixmap& pixmapOf(const PictureId& id)
{
    switch (id.kind()) {
    case PictureId::Kind::Face:
        // Goes through the store, so an id with an invalid card or set gets the same fallback as
        // imgKarte and validSet.
        return cardPictureStore(id.set()).imgKarte(id.card());
    case PictureId::Kind::Back:
        return backOfSet(id.set());
    case PictureId::Kind::Shadow:
        return pictures().shadow;
    case PictureId::Kind::EmptyCard:
        return pictures().emptyCard;
    case PictureId::Kind::Empty:
        break;
    }
    // Reached for Empty and for any kind the switch does not return for.
    return pictures().nothing;
}

std::optional<PictureId> pictureIdOf(const QPixmap& pixmap)
{
    const auto& ids = pictures().ids;
    const auto it = ids.find(pixmap.cacheKey());
    if (it == ids.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace cards
