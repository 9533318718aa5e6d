#include "shell/core/Ziffern.h"

#include "shell/core/BesteListe.h"

namespace shell {

std::vector<int> ziffernFuer(long long value, int places)
{
    std::vector<int> out(static_cast<std::size_t>(places > 0 ? places : 0), kLeer);
    if (value <= 0) {
        return out;
    }
    long long limit = 1;
    for (int i = 0; i < places; ++i) {
        limit *= 10;
    }
    if (value >= limit) {
        value = limit - 1;
    }
    for (std::size_t i = 0; i < out.size() && value > 0; ++i) {
        out[i] = static_cast<int>(value % 10);
        value /= 10;
    }
    return out;
}

std::vector<int> ziffernFuer(const std::string& text, int places)
{
    std::int32_t value = 0;
    if (!BesteListe::alsZahl(text, value)) {
        return ziffernFuer(0LL, places);
    }
    return ziffernFuer(static_cast<long long>(value), places);
}

} // namespace shell
