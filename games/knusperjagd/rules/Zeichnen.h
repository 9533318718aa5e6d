#pragma once

#include <vector>

namespace knusperjagd {

// One step of drawing on the playing field and the status bar, in the order the rules
// ask for them; the window carries them out with raster operations.
struct Zeichenbefehl {
    enum class Art {
        Labyrinth, // the clean maze with every dot and pill still in the maze (PunkteZeichnen)
        Figur,     // save the background under sprite k at (x, y), then draw it masked
        Zurueck,   // put the background of slot k back at (x, y)
        Zelle,     // the 16 x 16 cell at (x, y) from the clean maze
        Status,    // the status bar: spare lives and the fruit of the levels reached
        StatusLeer // the status bar cleared
    };
    Art art = Art::Figur;
    int x = 0;
    int y = 0;
    int bildX = 0;
    int bildY = 0;
    int maskeX = 0;
    int k = 0;
    int leben = 0; // Status: lives, the one being played included
    int stufe = 0; // Status: level reached
};

using Zeichenliste = std::vector<Zeichenbefehl>;

} // namespace knusperjagd
