/*
 * Reads digit displays back by matching each label's pixmap cache key with the digit pictures of
 * the given colour.
 */
#include "shell/testing/ZiffernLeser.h"

#include <QLabel>
#include <QPixmap>

namespace shell {

int zifferVon(const QLabel* stelle, Ziffernfarbe farbe)
{
    const qint64 schluessel = stelle->pixmap().cacheKey();
    for (int d = 0; d <= kLeer; ++d) {
        const QPixmap& bild = ziffernBild(d, farbe);
        if (!bild.isNull() && bild.cacheKey() == schluessel) {
            return d;
        }
    }
    return -1;
}

std::string anzeigeVon(std::span<QLabel* const> stellen, Ziffernfarbe farbe)
{
    std::string text;
    // Runs from the last label to the first, so index 0 is the lowest place. For example, a 7 at
    // [0] and a blank at [1] read as " 7".
    for (std::size_t i = stellen.size(); i-- > 0;) {
        const int d = zifferVon(stellen[i], farbe);
        text += d == kLeer ? ' ' : d < 0 ? '?' : static_cast<char>('0' + d);
    }
    return text;
}

} // namespace shell
