#pragma once

#include <string>

namespace cards {

// The three card-picture sets a player can choose from.
inline constexpr int SetCount = 3;

constexpr bool isCardSet(int set)
{
    return set >= 1 && set <= SetCount;
}

// Stands for one picture of the picture stores. A place shows a picture, and its state
// is read back by comparing ids: two ids are equal exactly when they name the same
// picture. The shadow, the empty picture and the empty card are always those of set 1,
// whatever set is in use.
class PictureId {
public:
    enum class Kind { Face, Back, Shadow, Empty, EmptyCard };

    // Throw std::out_of_range for a set outside 1 to 3 or a card outside 1 to 52.
    static PictureId face(int set, int card);
    static PictureId back(int set);

    static constexpr PictureId shadow() { return {Kind::Shadow, 1, 0}; }
    static constexpr PictureId empty() { return {Kind::Empty, 1, 0}; }
    static constexpr PictureId emptyCard() { return {Kind::EmptyCard, 1, 0}; }

    constexpr Kind kind() const { return kind_; }
    constexpr int set() const { return set_; }
    // The card of a face, 0 for every other picture.
    constexpr int card() const { return card_; }

    bool operator==(const PictureId&) const = default;

    // A short readable form such as "face 2/13", for logs and test messages.
    std::string toString() const;

private:
    constexpr PictureId(Kind kind, int set, int card) : kind_(kind), set_(set), card_(card) {}

    Kind kind_;
    int set_;
    int card_;
};

} // namespace cards
