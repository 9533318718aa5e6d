/*
 * Builds range-checked picture ids for faces and backs and renders any id as a short text for
 * logs.
 */
#include "cards/core/CardPictures.h"

#include "cards/core/CardNumbers.h"

#include <stdexcept>

namespace cards {

namespace {

void requireSet(int set)
{
    if (!isCardSet(set)) {
        throw std::out_of_range("no card-picture set: " + std::to_string(set));
    }
}

} // namespace

PictureId PictureId::face(int set, int card)
{
    requireSet(set);
    if (!isCard(card)) {
        throw std::out_of_range("no card number: " + std::to_string(card));
    }
    // Only faces carry a card number; backs use 0, so the defaulted comparison tells a back from
    // every face.
    return {Kind::Face, set, card};
}

PictureId PictureId::back(int set)
{
    requireSet(set);
    return {Kind::Back, set, 0};
}

std::string PictureId::toString() const
{
    // The set is printed for every kind, so shadow, empty and empty card always read with set 1.
    const std::string where = " " + std::to_string(set_);
    switch (kind_) {
    case Kind::Face:
        return "face" + where + "/" + std::to_string(card_);
    case Kind::Back:
        return "back" + where;
    case Kind::Shadow:
        return "shadow" + where;
    case Kind::Empty:
        return "empty" + where;
    case Kind::EmptyCard:
        return "empty card" + where;
    }
    // Reached only for a kind value outside the enumerators.
    return "?";
}

} // namespace cards
