#pragma once

#include "cards/core/CardDraw.h"
#include "platform/core/RandomSource.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cards::testing {

// A random source for a patience whose card table draws a card by its index among the
// undrawn ones: it deals the cards it is given, in order; once they are used up it draws
// the lowest undrawn card.
class FesterStapel : public platform::RandomSource {
public:
    // Whether card 1 to 52 has left the game's table.
    void setGezogen(std::function<bool(int)> gezogen) { gezogen_ = std::move(gezogen); }
    // The cards drawn are those of the game's draw.
    void setZiehung(const CardDraw& ziehung)
    {
        setGezogen([&ziehung](int n) { return ziehung.gezogen(n); });
    }
    void legen(const std::vector<int>& karten) { karten_.assign(karten.begin(), karten.end()); }
    void dazu(const std::vector<int>& karten)
    {
        karten_.insert(karten_.end(), karten.begin(), karten.end());
    }

    int draw(int lo, int hi) override
    {
        if (karten_.empty()) {
            return lo;
        }
        const int gewuenscht = karten_.front();
        karten_.pop_front();
        if (gezogen_(gewuenscht)) {
            throw std::logic_error("card already drawn");
        }
        int davor = 0;
        for (int n = 1; n < gewuenscht; ++n) {
            davor += gezogen_(n) ? 0 : 1;
        }
        if (davor < lo || davor > hi) {
            throw std::logic_error("draw out of range");
        }
        return davor;
    }

private:
    std::function<bool(int)> gezogen_;
    std::deque<int> karten_;
};

} // namespace cards::testing
