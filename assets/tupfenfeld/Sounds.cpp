// The stone-group puzzle's own sound: wind chimes for a new field.
#include "Registry.h"
#include "Synth.h"

namespace {

using namespace assets;
using namespace assets::synth;

// Five bells of a pentatonic scale, struck unevenly from high to low and back.
Samples chimes()
{
    Samples out;
    const double noten[] = {1567.98, 1318.51, 1174.66, 987.77, 1318.51, 1760.0};
    const double zeiten[] = {0.0, 0.09, 0.2, 0.27, 0.4, 0.52};
    for (int i = 0; i < 6; ++i) {
        mixAt(out, bell(noten[i], 1.1, 0.35), zeiten[i]);
    }
    normalise(out, 0.6f);
    return out;
}

const bool registered = [] {
    registerSound("tupfenfeld", "CHIMES.WAV", chimes);
    return true;
}();

} // namespace
