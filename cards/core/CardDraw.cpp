/*
 * Keeps one drawn flag per card number in gezogen_, with slot 0 unused. A draw picks a position
 * among the undrawn cards and walks the flags in number order to reach it. markieren and
 * zuruecklegen set single flags and refuse numbers outside 1 to 52, and the drawn count is found
 * by scanning the flags each time.
 */
#include "cards/core/CardDraw.h"

#include "platform/core/RandomSource.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cards {

namespace {
std::size_t index(int card)
{
    if (!isCard(card)) {
        throw std::out_of_range("no card number: " + std::to_string(card));
    }
    return static_cast<std::size_t>(card);
}
} // namespace

void CardDraw::KartenZuruecksetzen()
{
    gezogen_.fill(false);
}

std::optional<int> CardDraw::KarteZiehen(platform::RandomSource& random)
{
    const int undrawn = CardCount - anzahlGezogen();
    if (undrawn == 0) {
        return std::nullopt;
    }
    // skip is the chosen card's position among the undrawn ones. For example, with 1 and 2 drawn
    // and skip 2, the walk passes 3 and 4 and returns 5.
    int skip = random.draw(0, undrawn - 1);
    for (int card = 1; card <= CardCount; ++card) {
        if (gezogen_[static_cast<std::size_t>(card)]) {
            continue;
        }
        if (skip-- == 0) {
            gezogen_[static_cast<std::size_t>(card)] = true;
            return card;
        }
    }
    // Reached only if the flags and the count disagree.
    return std::nullopt;
}

void CardDraw::markieren(int card)
{
    gezogen_[index(card)] = true;
}

void CardDraw::zuruecklegen(int card)
{
    gezogen_[index(card)] = false;
}

bool CardDraw::gezogen(int card) const
{
    return isCard(card) && gezogen_[static_cast<std::size_t>(card)];
}

int CardDraw::anzahlGezogen() const
{
    // Starting at begin() + 1 keeps the unused slot 0 out of the count.
    return static_cast<int>(std::count(gezogen_.begin() + 1, gezogen_.end(), true));
}

} // namespace cards
