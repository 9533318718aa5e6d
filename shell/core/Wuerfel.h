#pragma once

#include "platform/core/RandomSource.h"

namespace shell {

// The face of one die, 1 to 6, each with equal chance.
inline int ZufallsWurf(platform::RandomSource& random)
{
    return random.draw(1, 6);
}

} // namespace shell
